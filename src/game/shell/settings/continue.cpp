/*
 * Starts the game from the title menu. On creation the button turns the chase camera and the
 * game's canvas off, and picks its label from the stored "newgame" value. A click stores 1 there;
 * unless the gender panel comes first, a routine on the camera rig then waits a second and
 * switches the game on.
 */
#include "game/shell/settings/continue.h"

#include "base/error.h"
#include "engine/ui/text.h"
#include "game/shell/cameras/cam_cont.h"
#include "game/shell/navigation/n_goto_object.h"
#include "game/shell/settings/ui_scaler.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

constexpr int kNoGameYet = -1;

void StoreNewGame(int value) {
    ZyvPrefBase::SetInt("newgame", value);
    ZyvPrefBase::Save();
}

}  // namespace

void Continue::res() {
    StoreNewGame(kNoGameYet);
}

void Continue::OnCreate() {
    CamCont::disable = true;
    if (target) target->SetEnabled(false);
    const bool isNewGame = ZyvPrefBase::GetInt("newgame", kNoGameYet) == kNoGameYet;
    if (t) t->SetText(isNewGame ? "NEW GAME" : "CONTINUE");
    asksGender_ = isNewGame && gender;
    if (asksGender_) Require<NGotoObject>().togo = "gender";
}

void Continue::OnPointerClick(const UiPointer&) {
    // Set at the first click and never cleared, so later clicks cannot begin a second routine.
    if (std::exchange(loading_, true)) return;
    StoreNewGame(1);
    if (asksGender_) return;
    if (!CamCont::instance) throw InputError("the start button needs a chase rig in its scene");
    // The rig goes on running when this button's panel is hidden.
    CamCont::instance->StartRoutine(BeginGame(target, destroy, lvl));
}

// Static, with what it needs passed in, so that it uses no member of the button after the wait.
Routine Continue::BeginGame(Ref<Canvas> canvas, Ref<SceneObject> menu, Ref<SceneObject> level) {
    co_await Seconds(1);
    CamCont::disable = false;
    if (canvas) {
        canvas->SetEnabled(true);
        if (auto* scaler = canvas->GetComponent<UIScaler>()) scaler->Apply();
    }
    Destroy(menu);
    if (level) level->SetActive(true);
    GameBegun.Raise();
}

}  // namespace vq
