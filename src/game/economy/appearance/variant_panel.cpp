/*
 * Finds the animal's material switcher, routes presses of the panel's buttons to
 * QualityButtons_sendit and keeps the chosen button uninteractable until another replaces it.
 * UIMatChange applies a press at once and stores it as a preference.
 */
#include "game/economy/appearance/variant_panel.h"

#include "base/error.h"
#include "engine/ui/button.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/click_bridges.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {

void VariantPanel::OnSceneStart() {
    if (!mc && GameManager::GetPlayer()) mc = GameManager::GetPlayer()->GetInChildren<MaterialSwitcher>();
    if (!mc) throw InputError("{} has no animal to dress", Object().FullName());
    WireButtons();
}

void VariantPanel::WireButtons() {
    for (const Button* button : Object().GetAllInChildren<Button>(Inactive::Include)) {
        // An existing OnClickEvent marks a button as wired, so this can run again for late buttons
        // without delivering a press twice.
        if (button->GetComponent<OnClickEvent>()) continue;
        button->Object().AddComponent<OnClickEvent>().sendit.Add(this, &VariantPanel::QualityButtons_sendit);
    }
}

void VariantPanel::OnDisable() {
    if (curr) curr->SetInteractable(true);
    curr = nullptr;
}

void VariantPanel::Select(SceneObject& button) {
    if (curr) curr->SetInteractable(true);
    curr = button.GetComponent<Button>();
    // Shows as chosen until another is.
    if (curr) curr->SetInteractable(false);
}

void UIMatChange::QualityButtons_sendit(SceneObject& g) {
    Select(g);
    mc->Set(mindex, g.SiblingIndex());
    // Slot 2 with sibling index 3 stores 3 under "hval2".
    ZyvPrefBase::SetInt(fmt::format("hval{}", mindex), g.SiblingIndex());
    ZyvPrefBase::Save();
}

}  // namespace vq
