#pragma once

#include "game/backend/ui/lists/recycling_list.h"

namespace vq {

/// What the component of a list's view implements.
template <class T>
class IScrollableItem {
public:
    /// Views are reused, so it must redraw everything.
    virtual void Display(const T& item) = 0;

protected:
    ~IScrollableItem() = default;
};

/// A recycling list of `T`. Each window derives a type of its own, which gives `DeltaToPreload`.
template <class T>
class PreloadScroller : public RecyclingList {
public:
    /// Shows `list` from its start, and gives all the pool's views. Views keep the template that they were made from.
    const std::vector<Ref<SceneObject>>& Spawn(const Ref<SceneObject>& viewTemplate, std::vector<T> list) {
        List = std::move(list);
        Fill(*viewTemplate);
        return PoolItems;
    }

    /// Appends. Once the pool is full, each new element pushes the oldest one out.
    void PushNew(T item) {
        List.push_back(std::move(item));
        const bool dropsOldest = NeedToExtend() && WindowSize() > 0;
        if (dropsOldest) List.erase(List.begin());
        ShowAppended(dropsOldest);
    }

protected:
    int ElementCount() const final { return static_cast<int>(List.size()); }

private:
    void Show(SceneObject& view, int index) const final {
        if (auto* item = view.GetComponent<IScrollableItem<T>>()) item->Display(List[index]);
    }

    std::vector<T> List;
};

}  // namespace vq
