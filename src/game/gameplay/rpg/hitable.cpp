/*
 * A blow lowers `HP` and rescales the bar, and the one that brings it to 0 or below runs the death
 * once.
 */
#include "game/gameplay/rpg/hitable.h"

#include "engine/ui/text_mesh.h"
#include "game/shell/assets/asset_manager.h"

namespace vq {
namespace {

/// The health bar's x scale when full.
constexpr float kFullBar = 10;

}  // namespace

void Hitable::OnSceneStart() {
    hppan = Object().FindChild("HP");
    if (!hppan) return;
    hpscale = hppan->LocalScale();
    // Comes before the division below, which needs a maximum other than 0.
    if (maxhp == 0) maxhp = int(HP);
    ShowHealth(HP / float(maxhp));
}

void Hitable::Hit(float val, SceneObject* attacker) {
    if (Dead) return;
    if (showdamage) {
        if (SceneObject* number = AssetManager::createAsset("HitText", Object().Position() + kUp)) {
            // The number is ten times the damage, cut to a whole: 2.57 shows as 25.
            if (auto* text = number->GetInChildren<TextMesh>()) text->SetText(std::to_string(int(val * 10)));
        }
    }
    HP -= val;
    if (HP > 0) {
        if (hppan) ShowHealth(HP / float(maxhp));
        return;
    }
    // Set before the handlers run, so a blow struck from one of them is ignored and death is
    // announced once.
    Dead = true;
    OnDead(attacker);
    deadtrigger.Raise(*this);
    if (hppan) ShowHealth(0);
}

void Hitable::ShowHealth(float fill) {
    hppan->SetLocalScale({fill * kFullBar, hpscale.y, hpscale.z});
}

}  // namespace vq
