/*
 * Shows what a challenge reports: its titles, timer and counter during the run, and its result
 * afterwards. `OnCreate` makes this HUD the one that `Challenge` talks to and collects the end
 * panel's texts, whose order gives the indexes for `EndText`. Most scene references are optional
 * and are skipped when unset.
 */
#include "game/gameplay/challenges/challange_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/challenges/challenge.h"

namespace vq {

void ChallangeUI::OnCreate() {
    instance = this;
    Challenge::ui = this;
    if (time) t_time = time->GetInChildren<Text>(Inactive::Include);
    if (end) {
        for (Text* text : end->GetAllInChildren<Text>(Inactive::Include)) ta_end.push_back(text);
    }
}

void ChallangeUI::Begin(const std::string& head, const std::string& sub) {
    if (begin) begin->SetActive(true);
    if (header) header->SetText(head);
    if (subtext) subtext->SetText(sub);
}

void ChallangeUI::EnableTimer() {
    if (time) time->SetActive(true);
}

void ChallangeUI::EnableCounter() {
    if (counter) counter->Object().SetActive(true);
}

void ChallangeUI::SetTimer(float val) {
    // Fractions are dropped: 75.9 seconds show as "01:15".
    const int seconds = int(val);
    if (t_time) t_time->SetText(getstr(seconds / 60) + ":" + getstr(seconds % 60));
}

void ChallangeUI::SetCounter(int val) {
    if (counter) counter->SetText(std::to_string(val));
}

void ChallangeUI::EndRun(bool won) {
    // Everything goes off first, the end panel too if it is a direct child, so that panel must be
    // switched on after this loop.
    for (SceneObject* child : Object().Children()) child->SetActive(false);
    if (title) title->SetText(won ? wonTitle : lostTitle);
    if (done) done->SetText(won ? wonDone : lostDone);
    if (badge) badge->SetIcon(won ? wonIcon : lostIcon);
    if (end) end->SetActive(true);
}

void ChallangeUI::EndText(int index, const std::string& text) {
    if (index < 0 || index >= std::ssize(ta_end) || !ta_end[index]) return;
    ta_end[index]->Object().SetActive(true);
    ta_end[index]->SetText(text);
}

void ChallangeUI::SetRestart(bool val, Callback<> act) {
    if (!Restart) return;
    Restart->SetActive(val);
    auto& click = Restart->Require<Button>().onClick;
    // Each run sets its action anew, so both the bound and the added actions are removed first;
    // otherwise one press would run the old ones too.
    click.bindings.list.clear();
    click.Clear();
    if (act) click.Add(std::move(act));
}

void ChallangeUI::CloseEnd() {
    if (end) end->SetActive(false);
    // Texts after the first three stay as they are, and a panel with fewer is allowed.
    for (int i = 0; i < std::min(kEndTexts, int(ta_end.size())); ++i) {
        if (ta_end[i]) ta_end[i]->Object().SetActive(false);
    }
}

// `n` must not be negative, as its digits are used as indexes. For 123 the tens are 23 / 10 = 2
// and the units 3.
std::string ChallangeUI::getstr(int n) {
    return std::string(numbers[n % 100 / 10]) + std::string(numbers[n % 10]);
}

std::string ChallangeUI::getstr2(int n) {
    return n % 100 < 10 ? std::string(numbers[n % 10]) : getstr(n);
}

// Keeps the last three digits: 1234 becomes "234".
std::string ChallangeUI::getstr3(int n) {
    return std::string(numbers[n % 1000 / 100]) + getstr(n);
}

}  // namespace vq
