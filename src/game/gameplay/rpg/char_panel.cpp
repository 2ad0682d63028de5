/*
 * The panel reads the player anew in each frame, but the sliders' maxima change only through
 * `UpdateSliders` and `ShowLevel`, which must run when those maxima change. The damage number
 * lives apart from it, driven by two curves over its own clock.
 */
#include "game/gameplay/rpg/char_panel.h"

#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/gameplay/rpg/player.h"
#include "game/shell/game_manager.h"
#include "game/shell/settings/continue.h"

namespace vq {
namespace {

// A slider left unset gives a null text, which `SetText` passes over, so a scene may omit bars.
Text* TextOn(Slider* slider) {
    return slider ? slider->GetInChildren<Text>() : nullptr;
}

void SetValue(Slider* slider, float value) {
    if (slider) slider->SetValueSilently(value);
}

void SetText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void CharPanel::OnSceneStart() {
    SceneObject* user = GameManager::GetPlayer();
    player = user ? user->GetInChildren<Player>() : nullptr;
    thp = TextOn(hp.Get());
    tmp = TextOn(mp.Get());
    texp = TextOn(exp.Get());
    instance = this;
    // The label is only marked here and redrawn by the next `OnFrame`, once there is a player.
    Listen(Continue::GameBegun, &CharPanel::MarkLevel);
    if (!player) return;
    UpdateSliders();
    ShowLevel();
}

void CharPanel::UpdateSliders() {
    if (!player) return;
    if (hp) hp->SetMax(float(player->maxhp));
    if (mp) mp->SetMax(float(player->maxmp));
}

void CharPanel::ShowLevel() {
    if (!player) return;
    if (level) level->SetText(std::to_string(player->level));
    if (exp) exp->SetMax(float(player->level * Player::kExperiencePerLevel));
    levelShown_ = true;
}

void CharPanel::OnFrame() {
    if (!player) return;
    // Runs before the values are set, so that the experience is shown against the new level's
    // maximum.
    if (!levelShown_) ShowLevel();
    SetValue(hp.Get(), player->HP);
    SetValue(mp.Get(), player->MP);
    SetValue(exp.Get(), float(player->experience));
    // A last blow takes the points below 0, which is not shown.
    SetText(thp.Get(), fmt::format("{}/{}", int(std::max(player->HP, 0.0f)), player->maxhp));
    SetText(tmp.Get(), fmt::format("{}/{}", int(player->MP), player->maxmp));
    // The maximum comes from the slider, as `ShowLevel` left it, whereas the other two texts read
    // theirs from the player.
    SetText(texp.Get(), fmt::format("{}/{}", player->experience, exp ? exp->Max() : 0.0f));
}

void DamageText::OnSceneStart() {
    pos = Object().Position();
    text = GetInChildren<TextMesh>();
    if (text) ca = text->GetColor();
}

void DamageText::OnFrame() {
    // Set from the starting place each time, so the rise does not add up and the number stays in
    // the world even if its parent moves.
    Object().SetPosition(pos + kUp * curve.Evaluate(time));
    time += Time::Delta();
    if (text) {
        ca.a = alpha.Evaluate(time);
        text->SetColor(ca);
    }
    if (time > 1) Destroy(&Object());
    if (const Camera* camera = Camera::Main())
        Object().SetRotation(LookRotation(Object().Position() - camera->Object().Position()));
}

}  // namespace vq
