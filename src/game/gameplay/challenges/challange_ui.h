#pragma once

#include <array>
#include "engine/ui/text.h"

namespace vq {

/// The challenges' HUD, one in each scene that has them: the running panel with its title and timer, the restart
/// button and the end panel with its texts.
class ChallangeUI : public Component {
public:
    static inline Ref<ChallangeUI> instance;
    /// The digits of the number formatters.
    static constexpr int kEndTexts = 3;
    static constexpr std::array<std::string_view, 10> numbers{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

    Ref<SceneObject> begin;  ///< Shown during a run.
    /// Shown when it ends. Its first three texts, switched off until a kind writes them, are the placing, the time and
    /// the best time; any others come after them.
    Ref<SceneObject> end;
    Ref<SceneObject> time;  ///< The timer, whose first text shows it.
    Ref<Text> header;
    Ref<Text> subtext;
    Ref<Text> counter;
    Ref<SceneObject> Restart;  ///< A button, optional.
    Ref<Text> title;           ///< The end panel's title, optional.
    Ref<Text> done;            ///< The label of the end panel's button, optional.
    Ref<Text> badge;           ///< The icon over the end panel, optional.
    Icon wonIcon, lostIcon;
    std::string wonTitle = "Challenge complete!";
    std::string wonDone = "Well ridden!";
    std::string lostTitle = "Out of time!";
    std::string lostDone = "Try again later";
    COMPONENT(ChallangeUI, begin, end, time, header, subtext, counter, Restart, title, done, badge, wonIcon, lostIcon,
              wonTitle, wonDone, lostTitle, lostDone);

    void Begin(const std::string& head, const std::string& sub);
    void EnableTimer();
    void EnableCounter();
    /// Shows `val` seconds as minutes and seconds, two digits each.
    void SetTimer(float val);
    void SetCounter(int val);
    /// Hides everything but the end panel.
    void End() { EndRun(true); }
    /// The same, titled for a run that was won or lost.
    void EndRun(bool won);
    void EndText(int index, const std::string& text);
    /// Shows or hides the restart button, which then does `act` alone.
    void SetRestart(bool val, Callback<> act);
    /// Hides the end panel, and its texts for the next end.
    void CloseEnd();
    OPERATIONS(EnableTimer, EnableCounter, SetTimer, SetCounter, End, CloseEnd);

    /// Two digits: 7 is "07", 123 is "23".
    static std::string getstr(int n);
    /// One digit below 10, else two.
    static std::string getstr2(int n);
    /// Three digits.
    static std::string getstr3(int n);

private:
    void OnCreate() override;

    Ref<Text> t_time;
    std::vector<Ref<Text>> ta_end;
};

}  // namespace vq
