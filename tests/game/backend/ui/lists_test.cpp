/*
 * Scrolls lists that show many items through a few reused rows, and checks that the numbers on the
 * rows stay complete and in order. Each row's text is its item's number, so the tests can compare
 * plain integers: Shown reads what is on the screen, Pooled what the rows under the list's root
 * hold. The last test covers the simpler list, which spawns one view per item.
 */
#include <set>

#include "game/backend/ui/lists/base_scroller.h"
#include "support/number_list.h"

namespace vq {
namespace {

std::vector<int> Shown(Game& game) {
    std::vector<int> numbers;
    for (const std::string& text : game.Texts()) numbers.push_back(std::stoi(text));
    return numbers;
}

std::vector<int> Pooled(NumberList& list) {
    std::vector<int> numbers;
    for (Text* text : list.Root->GetAllInChildren<Text>()) numbers.push_back(std::stoi(text->GetText()));
    return numbers;
}

TEST(RecyclingLists, ScrollingFromEndToEndAndBackShowsEveryItemOnceAndInOrder) {
    constexpr int kCount = 120;
    Game game;
    for (const auto& [direction, byWheel] : {std::pair{ScrollerSide::VERTICAL, true},
                                             {ScrollerSide::VERTICAL, false},
                                             {ScrollerSide::HORISONTAL, true},
                                             {ScrollerSide::HORISONTAL, false}}) {
        SCOPED_TRACE(fmt::format("{} by {}", NameOf(direction), byWheel ? "wheel" : "flicks"));
        NumberList& list = NumberList::Add(game, direction, kCount, 16);
        // Moving the finger up or to the left brings on later items.
        const Vec2 onward = direction == ScrollerSide::VERTICAL ? Vec2(0, 150) : Vec2(-150, 0);

        // First to the end of the list, then back to its start.
        for (const int way : {1, -1}) {
            const std::vector<int> atStart = Shown(game);
            std::set<int> seen(atStart.begin(), atStart.end());
            int front = atStart.front();
            for (int frame = 0; std::ssize(seen) < kCount && frame < 3000; ++frame) {
                // A round takes 30 frames. The wheel turns once at its start; a finger goes down
                // at beat 0, moves 30 units a beat, lifts at beat 5 after 150, and the list coasts
                // for the rest.
                const int beat = frame % 30;
                const Vec2 finger = Vec2(640, 360) + onward * (way * beat / 5.0f);
                if (byWheel && beat == 0) {
                    game.WheelOn("List", -3.0f * way);
                } else {
                    using enum PointerEvent::Kind;
                    if (!byWheel && beat <= 5) game.Point(beat == 0 ? Down : beat == 5 ? Up : Move, finger, 0);
                    game.Step();
                }
                const std::vector<int> shown = Shown(game);
                for (size_t i = 0; i < shown.size(); ++i) ASSERT_EQ(shown[i], shown[0] + i);
                // The first number may change by one a frame at most; exchange keeps it for the
                // next comparison.
                ASSERT_LE(std::abs(shown[0] - std::exchange(front, shown[0])), 1) << "the list jumped";
                seen.insert(shown.begin(), shown.end());
            }
            EXPECT_EQ(std::ssize(seen), kCount);
            // The loop can end in the middle of a flick, so the finger is lifted and the list
            // comes to rest before it turns round.
            game.Point(PointerEvent::Kind::Up, Vec2(640, 360) + onward * float(way), 0);
            game.Play(3);
        }
        // All 120 items went through the same 16 rows.
        EXPECT_EQ(list.Root->ChildCount(), 16);
        // Hidden, so that its texts don't mix with those of the next list.
        list.Object().Parent()->SetActive(false);
    }
}

TEST(RecyclingLists, AListLeftInTheMiddleComesToRest) {
    Game game;
    NumberList& list = NumberList::Add(game, ScrollerSide::VERTICAL, 100, 16);
    game.WheelOn("List", -12);
    game.Play(2);
    EXPECT_GT(list.PoolIndex, 0);
    // Each display of a row raises this count, so an equal value a second later means that no row
    // was filled again.
    const int displays = NumberRow::displays;
    game.Play(1);
    EXPECT_EQ(NumberRow::displays, displays);
}

TEST(RecyclingLists, PushingAndRefillingNeverSkipOrRepeat) {
    Game game;
    NumberList& list = NumberList::Add(game, ScrollerSide::VERTICAL, 2, 3);
    // The pool of three starts with items 0 and 1. Pushing 2 fills it, and pushing 3 drops 0,
    // which leaves 1, 2, 3.
    list.PushNew(2);
    list.PushNew(3);
    EXPECT_EQ(Pooled(list), (std::vector{1, 2, 3}));

    list.Refill(5);
    list.PushNew(5);
    EXPECT_EQ(Pooled(list), (std::vector{1, 2, 3})) << "longer than the pool, and not at its end";
    // Two moves reach the last item, 5; the other two must change nothing.
    for (int i = 0; i < 4; ++i) list.MoveNext();
    EXPECT_EQ(Pooled(list), (std::vector{3, 4, 5}));

    list.Refill(1);
    EXPECT_EQ(Pooled(list), std::vector{0});
    // Refilling follows a changed pool size, and a pool of 0 leaves every later call without a row
    // to show.
    list.PoolCount = 5;
    list.Refill(5);
    EXPECT_EQ(Pooled(list), (std::vector{0, 1, 2, 3, 4}));
    list.PoolCount = 0;
    list.Refill(5);
    list.PushNew(5);
    list.MoveNext();
    EXPECT_TRUE(Pooled(list).empty());
}

TEST(RecyclingLists, ASimpleListReusesItsViewsAndReportsEach) {
    Game game;
    auto& list = game.Add("- BaseScroller: {Root: .}").Require<BaseScroller>();
    const Ref<SceneObject> view = &SceneObject::Create("View");
    std::string log;
    // Logs the item's index and then its place among the siblings, so "22" is item 2 in third
    // place.
    list.OnSpawn.Add(
        Untied([&](SceneObject& item, int index) { log += fmt::format("{}{} ", index, item.SiblingIndex()); }));
    // Each call reports its items from 0 again, reused views included. After the last one, a
    // single view is still active.
    for (const int count : {2, 3, 1}) list.SpawnItems(view, count);
    EXPECT_EQ(log, "00 11 00 11 22 00 ");
    EXPECT_EQ(std::ranges::count_if(list.Object().Children(), &SceneObject::IsActive), 1);
}

}  // namespace
}  // namespace vq
