/*
 * Provides a scroller over plain integers for tests of recycling lists. Add builds the scene,
 * hands the list its row template and fills it; Refill replaces the numbers later, and each row
 * shown bumps a shared counter.
 */
#pragma once

#include <numeric>

#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "support/game.h"

namespace vq {

class NumberRow : public Component, public IScrollableItem<int> {
public:
    // Shared by all rows of all lists and not set back here, so a test has to reset it or compare
    // with an earlier value.
    static inline int displays = 0;
    COMPONENT(NumberRow);

    void Display(const int& number) override {
        GetInChildren<Text>()->SetText(std::to_string(number));
        ++displays;
    }
};

/// A recycling list of the numbers from 0, in a themed list of 400 by 400 that is named "List".
class NumberList : public PreloadScroller<int> {
public:
    COMPONENT(NumberList);

    static NumberList& Add(Game& game, ScrollerSide direction, int count, int poolCount) {
        const bool upright = direction == ScrollerSide::VERTICAL;
        SceneObject& canvas = game.Add(fmt::format(R"(
- Canvas: {{}}
  children:
    - {{name: List, from: ui/{}, RectTransform: {{size: 400}}}}
    - {{active: false, from: ui/card, RectTransform: {{size: 70}}, children: [{{Text: {{}}}}]}}
)",
                                                   upright ? "list" : "strip"));
        auto& list = canvas.Child(0).AddComponent<NumberList>();
        // Pool size, direction and row template are all set before Refill, which spawns from them.
        list.PoolCount = poolCount;
        list.Direction = direction;
        list.row_ = &canvas.Child(1);
        list.row_->AddComponent<NumberRow>();
        list.Refill(count);
        return list;
    }

    void Refill(int count) {
        std::vector<int> numbers(count);
        // A count of 3 gives 0, 1, 2, so each number equals its index.
        std::iota(numbers.begin(), numbers.end(), 0);
        Spawn(row_, std::move(numbers));
    }

private:
    float DeltaToPreload() const override { return 0.7f; }

    Ref<SceneObject> row_;
};

}  // namespace vq
