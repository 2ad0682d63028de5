/*
 * Drives buttons, toggles, sliders, text fields, dropdowns, scroll lists and debug widgets through
 * simulated pointer and key input, then compares what their callbacks recorded with an expected
 * log. Most tests build one widget from a scene snippet, hook a lambda to its event and act on it
 * by name or by point. The logs are compared whole, so a missing, doubled or misordered
 * notification fails as surely as a wrong value. Input takes effect as frames are stepped, so
 * where Step stands between actions matters.
 */
#include "engine/ui/button.h"
#include "engine/ui/debug_panel.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/game.h"

namespace vq {
namespace {

using Kind = PointerEvent::Kind;

/// Puts one widget in the middle of a canvas.
template <class T>
T& AddWidget(Game& game, const std::string& yaml, const std::string& size = "[300, 60]") {
    // The snippet is spliced in as further keys of the object "It", so it must be valid inside
    // braces and must build a T, since the lookup is dereferenced at once. A single number as
    // size, such as 300, sets both width and height.
    return *game.Add("- {Canvas: {}, children: [{name: It, RectTransform: {size: " + size + "}, " + yaml + "}]}")
                .GetInChildren<T>();
}

ScrollView& AddList(Game& game, int rows) {
    std::string items;
    for (int i = 0; i < rows; ++i) items += fmt::format("{{from: ui/button, text: Row {}}}, ", i);
    return AddWidget<ScrollView>(game, "from: ui/list, items: [" + items + "]", "300");
}

TEST(UiControls, AButtonClicksOnlyWhenLetGoOverItWhileInteractable) {
    Game game;
    auto& button = AddWidget<Button>(game, "from: ui/button, text: Go");
    int clicks = 0;
    button.onClick.Add(Untied([&] { ++clicks; }));
    game.Click("Go");
    EXPECT_EQ(clicks, 1);
    // The button is 60 units high, so a release 200 units above the press lands outside it and
    // must not count.
    game.DragOn("Go", {0, 200});
    button.SetInteractable(false);
    game.Click("Go");
    EXPECT_EQ(clicks, 1);

    RectTransform::Of(button).SetAnchoredPosition({2000, 0});
    EXPECT_THROW(game.Click("Go"), std::runtime_error) << "off the screen";
    RectTransform::Of(button).SetAnchoredPosition({0, 0});
    // A hit area on a canvas with a higher sort order lies in front of the button, so the click
    // helper throws instead of pressing something else.
    game.Add("- {Canvas: {sortOrder: 1}, HitArea: {}}");
    EXPECT_THROW(game.Click("Go"), std::runtime_error) << "covered";
}

TEST(UiControls, AButtonLooksDifferentWhenHoveredPressedAndDisabled) {
    Game game({.size = {640, 360}});
    auto& button = AddWidget<Button>(game, "from: ui/button, CanvasGroup: {}");
    const Vec2 center = game.PointOn("It");
    const auto face = [&] { return game.Capture().At(center.x, center.y); };
    const Color resting = face();
    game.Point(Kind::Move, center);
    EXPECT_GT(face().g, resting.g);
    game.Point(Kind::Down, center);
    EXPECT_LT(face().b, resting.b);
    // The pointer leaves before it is released, so neither the pressed nor the hovered look may
    // remain.
    game.Point(Kind::Move, {1, 1});
    game.Point(Kind::Up, {1, 1});
    EXPECT_EQ(face(), resting);
    // The button is disabled through its group, not by its own switch, and must still change its
    // look.
    button.Require<CanvasGroup>().interactable = false;
    EXPECT_GT(face().r, resting.r + 0.2f);
}

// Writes each event with its pointer id into one string, so the order of events from several
// fingers can be compared at once.
class Recorder : public Component, public PressHandler, public DragHandler {
public:
    std::string log;
    COMPONENT(Recorder);

    void OnPointerDown(const UiPointer& pointer) override { log += fmt::format("down{} ", pointer.id); }
    void OnPointerUp(const UiPointer& pointer) override { log += fmt::format("up{} ", pointer.id); }
    void OnBeginDrag(const UiPointer& pointer) override { log += fmt::format("begin{} ", pointer.id); }
    void OnEndDrag(const UiPointer& pointer) override { log += fmt::format("end{} ", pointer.id); }
};

TEST(UiControls, EachFingerKeepsToWhatItPressedAndEveryHandlerHears) {
    Game game;
    SceneObject& area = AddWidget<HitArea>(game, "HitArea: {}").Object();
    Recorder &first = area.AddComponent<Recorder>(), &second = area.AddComponent<Recorder>();
    game.Point(Kind::Down, {640, 360}, 0);
    game.Point(Kind::Down, {10, 10}, 1);
    game.Point(Kind::Down, {650, 360}, 2);
    // The area spans 490 to 790 across and 330 to 390 up. Finger 0 is now far outside it, yet the
    // drag still begins on the area, because that is where the finger went down.
    game.Point(Kind::Move, {100, 100}, 0);
    // Finger 1 lifts over the area but went down outside it, so the log holds no "up1".
    game.Point(Kind::Up, {640, 360}, 1);
    // Finger 2 has moved from 650 to 652, too little for a drag, so it gets an up without begin or
    // end.
    game.Point(Kind::Up, {652, 360}, 2);
    game.Point(Kind::Up, {100, 100}, 0);
    game.Step();
    EXPECT_EQ(first.log, "down0 down2 begin0 up2 up0 end0 ");
    EXPECT_EQ(second.log, first.log);
}

TEST(UiControls, InAGroupTheOthersGoOffBeforeTheNewOneNotifies) {
    Game game;
    auto& group = AddWidget<ToggleGroup>(
        game, "from: ui/tabs, children: [{name: a, from: ui/tab, isOn: true}, {name: b, from: ui/tab}]");
    std::string log;
    const auto tabs = group.Object().GetAllInChildren<Toggle>();
    for (Toggle* tab : tabs)
        tab->onChanged.Add(Untied([&, tab](bool on) { log += tab->Object().name + (on ? "+" : "-"); }));
    // The first click gives "a-b+". The second click and SetOn find b already on and add nothing,
    // because the group does not yet allow switching off.
    game.Click("b");
    game.Click("b");
    tabs[1]->SetOn(true);
    EXPECT_EQ(log, "a-b+");
    // Turning a on silently still turns b off, and b's change is silent too.
    tabs[0]->SetOnSilently(true);
    EXPECT_EQ(log, "a-b+");
    EXPECT_FALSE(tabs[1]->IsOn());
    group.allowSwitchOff = true;
    game.Click("a");
    EXPECT_EQ(group.Selected(), nullptr);
}

TEST(UiControls, ASliderFollowsThePointerAndNotifiesOnlyOnChange) {
    Game game;
    auto& slider = AddWidget<Slider>(game, "from: ui/slider, max: 10, wholeNumbers: true");
    std::vector<float> heard;
    slider.onChanged.Add(Untied([&](float value) { heard.push_back(value); }));
    // The press in the middle of 0 to 10 gives 5, and the drag past the end stops at 10.
    // SetValue(99) is clamped to 10, which is no change, while SetMax(4) pulls the value down to 4
    // and notifies.
    game.DragOn("It", {600, 0}, 1);
    slider.SetValue(99);
    slider.SetMax(4);
    slider.SetValueSilently(1);
    EXPECT_EQ(heard, (std::vector<float>{5, 10, 4}));
}

TEST(UiControls, AFieldEditsByCharacterAndKeepsItsKeysFromTheGame) {
    Game game;
    auto& field = AddWidget<InputField>(game, "from: ui/field, limit: 5, password: true");
    std::vector<std::string> ended;
    field.onEndEdit.Add(Untied([&](const std::string& text) { ended.push_back(text); }));
    // The line break is dropped, leaving a, ñ, €, b. Left puts the caret before b, and Backspace
    // removes the whole €, though it takes three bytes. Then x and y fill the limit of five
    // characters and z is refused.
    game.TypeInto("It", "añ€\nb");
    game.Press(Key::Left);
    game.Press(Key::Backspace);
    game.Type("xyz");
    EXPECT_EQ(field.GetText(), "añxyb");
    EXPECT_EQ(game.Texts(), std::vector<std::string>{"•••••"});

    game.Hold(Key::W);
    game.Step();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    // W has been held all along. Clicking elsewhere ends the edit, and the held key then reaches
    // the game without being pressed again.
    game.ClickAt({5, 5});
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_EQ(ended, std::vector<std::string>{"añxyb"});

    field.Focus();
    // A focused field that is switched off must give the keyboard back, or the game would stay
    // deaf to keys.
    field.Object().SetActive(false);
    EXPECT_FALSE(Input::keyboardCaptured);
}

TEST(UiControls, ControlAChoosesTheWholeTextForTheNextKeyToReplace) {
    Game game;
    auto& field = AddWidget<InputField>(game, "from: ui/field");
    SceneObject& highlight = *field.Object().FindDescendant("Selection");
    const auto chooseAll = [&] {
        game.Hold(Key::LeftControl);
        game.Press(Key::A);
        game.Release(Key::LeftControl);
        game.Step();
    };
    const struct {
        const char* name;
        std::function<void()> then;
        const char* left;
    } cases[] = {
        {"typing", [&] { game.Type("Comet"); }, "Comet"},
        {"backspace", [&] { game.Press(Key::Backspace); }, ""},
        {"a move",
         [&] {
             // The move drops the selection and steps back from the end of the text, so x lands
             // between s and e.
             game.Press(Key::Left);
             game.Type("x");
         },
         "Horsxe"},
    };
    // The cases share one field and depend on their order: backspace leaves it empty for the last
    // case, which does not replace the whole text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.TypeInto("It", "Horse");
        chooseAll();
        EXPECT_TRUE(highlight.IsActive());
        c.then();
        EXPECT_EQ(field.GetText(), c.left);
        EXPECT_FALSE(highlight.IsActive());
    }
}

TEST(UiControls, WhatIsTypedRightAfterATabGoesIntoTheNextField) {
    Game game;
    game.Add(R"(
- Canvas: {}
  children:
    - VerticalLayout: {}
      children: [{name: First, from: ui/field}, {name: Second, from: ui/field}]
)");
    game.Click("First");
    // A quick typist's keys can all fall into one frame.
    Input::Send(TextEvent{"Starry"});
    // The focus has to move between the two texts of one frame. If Tab were handled before or
    // after both of them, they would end up in the same field.
    Input::Send(KeyEvent{Key::Tab, true});
    Input::Send(TextEvent{"secret"});
    game.Step();
    EXPECT_EQ(game.Widget("First").Require<InputField>().GetText(), "Starry");
    EXPECT_EQ(game.Widget("Second").Require<InputField>().GetText(), "secret");
    EXPECT_TRUE(game.Widget("Second").Require<InputField>().HasFocus());
}

TEST(UiControls, TheLastKeyTypedBeforeAClickInTheSameFrameIsKept) {
    Game game;
    game.Add(R"(
- Canvas: {}
  children:
    - VerticalLayout: {}
      children: [{name: Name, from: ui/field}, {name: Join, from: ui/button, text: Join}]
)");
    auto& field = game.Widget("Name").Require<InputField>();
    std::string joinedAs;
    // The text is read at the moment of the click, so a key applied later in the frame would show
    // here as "Brav" even if the field itself ended up right.
    game.Widget("Join").Require<Button>().onClick.Add(Untied([&] { joinedAs = field.GetText(); }));
    game.TypeInto("Name", "Brav");
    // A slow frame holds the last key and the click on the button.
    Input::Send(TextEvent{"o"});
    game.Point(PointerEvent::Kind::Down, game.PointOn("Join"));
    game.Point(PointerEvent::Kind::Up, game.PointOn("Join"));
    game.Step();
    EXPECT_EQ(joinedAs, "Bravo");
    EXPECT_EQ(field.GetText(), "Bravo");
    EXPECT_FALSE(field.HasFocus());
}

TEST(UiControls, ADropdownClampsAndTellsEqualOptionsApart) {
    Game game;
    auto& dropdown = AddWidget<Dropdown>(game, "from: ui/dropdown, options: [Oat, Hay, Hay]");
    std::vector<int> heard;
    dropdown.onChanged.Add(Untied([&](int index) { heard.push_back(index); }));
    game.Click("Oat");
    // The click takes the second Hay, index 2, and closes the list. SetValue(99) is clamped to 2
    // and stays silent, and -1 becomes 0, hence the two notifications.
    game.Click("Hay");
    EXPECT_EQ(game.Texts(), std::vector<std::string>{"Hay"});
    dropdown.SetValue(99);
    dropdown.SetValue(-1);
    EXPECT_EQ(heard, (std::vector{2, 0}));
}

TEST(UiScrolling, ADragScrollsInsteadOfClickingAndGlidesOnThroughAShift) {
    Game game;
    ScrollView& scroll = AddList(game, 40);
    game.Widget("Row 2").Require<Button>().onClick.Add([] { ADD_FAILURE() << "a drag is no click"; });
    Recorder& beside = scroll.Object().AddComponent<Recorder>();
    EXPECT_EQ(scroll.NormalizedPosition().y, 1);

    game.DragOn("Row 2", {0, 200});
    EXPECT_EQ(beside.log, "begin-1 end-1 ");
    EXPECT_GE(scroll.content->AnchoredPosition().y, 200);
    // The content is moved while it still glides. It must travel on from 100 past 250, so setting
    // the position may not cancel the speed.
    scroll.content->SetAnchoredPosition({0, 100});
    game.Play(0.3f);
    EXPECT_GT(scroll.content->AnchoredPosition().y, 250);

    scroll.SetVerticalPosition(1);
    // At the top already, a drag downwards pulls the content beyond its end, and it has to return
    // to 0.
    game.DragOn("It", {0, -200});
    game.Play(1.5f);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 0, 0.01f) << "springs back";
}

TEST(UiScrolling, ChangesAreToldOnceAFrameAndNeverFromTheSetter) {
    Game game;
    ScrollView& scroll = AddList(game, 10);
    game.Step();
    std::vector<float> heard;
    scroll.onScrolled.Add(Untied([&](Vec2 position) { heard.push_back(position.y); }));
    // Both calls fall before the next frame, so listeners hear the last value once and never see
    // 0.2.
    scroll.SetVerticalPosition(0.2f);
    scroll.SetVerticalPosition(0.5f);
    EXPECT_TRUE(heard.empty());
    game.Step(3);
    EXPECT_EQ(heard, std::vector{0.5f});

    game.WheelOn("It", -20);
    game.Play(0.5f);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_TRUE(game.Sees("Row 9") && !game.Sees("Row 0") && !game.Sees("Nothing here"));

    // With all rows off there is nothing to scroll. The position stays at 0 and the list's own
    // note for an empty list appears.
    for (SceneObject* row : scroll.content->Object().Children()) row->SetActive(false);
    game.Play(1);
    EXPECT_EQ(scroll.NormalizedPosition().y, 0);
    EXPECT_TRUE(game.Sees("Nothing here"));
}

class DebugTool : public Component {
public:
    int clicks = 0;
    bool lit = false;
    float speed = 10;
    COMPONENT(DebugTool);

    // The widgets are asked for anew in each frame and hand back their state, so this component
    // keeps the values between frames.
    void OnFrame() override {
        clicks += DebugPanel::Button({100, 450, 200, 100}, "Step");
        lit = DebugPanel::Toggle({100, 150, 200, 30}, lit, "Light");
        speed = DebugPanel::Slider({100, 400, 200, 30}, speed, 0, 90);
    }
};

TEST(UiControls, DebugWidgetsLastAsLongAsTheyAreAskedFor) {
    Game game;
    DebugTool& tool = SceneObject::Create("Tool").AddComponent<DebugTool>();
    game.Step(2);
    // Panel rectangles count down from the top while pointer positions count up from the bottom,
    // hence 720 minus the y. The button spans 450 to 550, so its middle is 500.
    game.ClickAt({200, 720 - 500});
    game.Click("Light");
    // x 200 is halfway along a slider from 100 to 300, which gives 45 in the range 0 to 90.
    game.ClickAt({200, 720 - 415});
    game.Step(3);
    EXPECT_EQ(tool.clicks, 1);
    EXPECT_TRUE(tool.lit);
    EXPECT_NEAR(tool.speed, 45, 0.1f);
    tool.SetEnabled(false);
    game.Step(2);
    EXPECT_TRUE(game.Texts().empty());
}

}  // namespace
}  // namespace vq
