/*
 * Rows of buttons where one is chosen at a time, for quality, render scale and frame rate.
 * ButtonRow wires the clicks and marks the choice, and asks the derived row two things by place:
 * whether that place is the stored choice, and to apply and store a new one. A place is the
 * button's index among its siblings and also the index into the row's list of values, so the order
 * in the scene must match the list.
 */
#include "game/shell/settings/button_rows.h"

#include "base/log.h"
#include "engine/engine.h"
#include "engine/render/quality.h"
#include "engine/ui/button.h"
#include "game/shell/navigation/click_bridges.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

/// In the plain preferences, from which `GameManager` applies it at each scene's start.
void KeepForNextScene(std::string_view key, int value) {
    Preferences::Plain().SetInt(key, value);
    Preferences::Plain().Save();
}

void KeepInSettings(std::string_view key, int value) {
    ZyvPrefBase::SetInt(key, value);
    ZyvPrefBase::Save();
}

}  // namespace

void ButtonRow::OnSceneStart() {
    for (Button* button : Object().GetAllInChildren<Button>()) {
        // A button that already has the bridge is not hooked again, or one click would choose
        // twice.
        if (!button->GetComponent<OnClickEvent>()) {
            button->Object().AddComponent<OnClickEvent>().sendit.Add(this, [this](SceneObject& clicked) {
                Mark(clicked.Require<Button>());
                Choose(clicked.SiblingIndex());
            });
        }
        if (IsChosen(button->Object().SiblingIndex())) Mark(*button);
    }
}

void ButtonRow::Mark(Button& button) {
    // The chosen button is the one that cannot be pressed, so the former one must be freed first.
    // Nothing is freed at the first mark.
    if (current_) current_->SetInteractable(true);
    current_ = &button;
    button.SetInteractable(false);
}

bool QualityButtons::IsChosen(size_t place) const {
    // An exact comparison: a stored scale that is not in the list leaves the row without a marked
    // button. A place beyond the list makes `at` throw.
    return renderscale ? scales.at(place) == StoredScale() : qualitys.at(place) == Quality::Level();
}

void QualityButtons::Choose(size_t place) {
    if (renderscale) return StoreScale(scales.at(place));
    Quality::SetLevel(qualitys.at(place));
    // Plain indexing is enough here, as `at` has just checked the same place.
    KeepForNextScene("quality", qualitys[place]);
}

float QualityButtons::StoredScale() const {
    return Preferences::Plain().GetFloat("renderscale", 1);
}

void QualityButtons::StoreScale(float scale) {
    Preferences::Plain().SetFloat("renderscale", scale);
    Preferences::Plain().Save();
}

void RenderScale::OnSceneStart() {
    QualityButtons::OnSceneStart();
    // The base row only reads the stored scale to mark a button; here it also takes effect at the
    // start.
    if (renderscale) Quality::SetRenderScale(StoredScale());
}

void RenderScale::Choose(size_t place) {
    QualityButtons::Choose(place);
    // The base has already written the level to the plain preferences, so it ends up in both
    // stores. A scale goes through StoreScale instead.
    if (!renderscale) KeepInSettings("quality", qualitys[place]);
}

float RenderScale::StoredScale() const {
    return ZyvPrefBase::GetFloat("renderscale", kDefaultScale);
}

void RenderScale::StoreScale(float scale) {
    ZyvPrefBase::SetFloat("renderscale", scale);
    ZyvPrefBase::Save();
    Quality::SetRenderScale(scale);
}

void FrameRateBtn::OnSceneStart() {
    const int refresh = Window::RefreshRate();
    Log::Info("{}", refresh);
    // Taken in full before anything is removed, so `i` keeps matching the list of rates. On a 90
    // Hz display the limit is 91, and a button for 120 goes.
    const std::vector<Button*> buttons = Object().GetAllInChildren<Button>();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A display of 59.94 Hz counts as 59, and still offers 60.
        if (qualitys.at(i) > refresh + 1) Destroy(&buttons[i]->Object());
    }
    ButtonRow::OnSceneStart();
}

bool FrameRateBtn::IsChosen(size_t place) const {
    return qualitys.at(place) == Engine::targetFrameRate;
}

void FrameRateBtn::Choose(size_t place) {
    // Takes effect now, and is then written to both stores.
    Engine::targetFrameRate = qualitys.at(place);
    KeepInSettings("fps", qualitys[place]);
    KeepForNextScene("fps", qualitys[place]);
}

}  // namespace vq
