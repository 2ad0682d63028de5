/*
 * Lets the player spend points on skills and stats from two panels. Enabling a panel looks up the
 * player's component and fills in the labels; an upgrade checks the points left, raises the level
 * or value in memory, writes it and the reduced points to the plain preferences, and redraws.
 * Children are matched to skills and stats by object name, so renaming one in the scene cuts it
 * off from its entry.
 */
#include "game/gameplay/rpg/upgrade_panels.h"

#include "engine/device/preferences.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "game/gameplay/rpg/player_skills.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/game_manager.h"

namespace vq {
namespace {

Preferences& Store() {
    return Preferences::Plain();
}

/// The first text on or below that child, or null.
Text* TextOfChild(const SceneObject& parent, int index) {
    return index < parent.ChildCount() ? parent.Child(index).GetInChildren<Text>() : nullptr;
}

// Null both when there is no player and when the player's object has no such component, so the
// panels test the result before use.
template <class T>
T* OnUser() {
    SceneObject* user = GameManager::GetPlayer();
    return user ? user->GetInChildren<T>() : nullptr;
}

void ShowPoints(Text* label, std::string_view key) {
    if (label) label->SetText(std::to_string(Store().GetInt(key)));
}

}  // namespace

void SkillPanel::OnEnable() {
    player = OnUser<PlayerSkills>();
    UpdatePanel();
}

void SkillPanel::UpdatePanel() {
    if (!player || !player->player) return;
    for (SceneObject* child : Object().Children()) {
        PlayerSkills::Skill* const* skill = player->skillsx.Find(child->name);
        if (!skill) continue;
        if (Text* label = TextOfChild(*child, 1)) label->SetText(std::to_string((*skill)->level));
        // A skill stays below or level with the character: at character level 5, a skill at 4 can
        // still be raised, and at 5 its button is disabled.
        if (auto* button = child->GetComponent<Control>())
            button->SetInteractable((*skill)->level < player->player->level);
    }
    ShowPoints(remainingstats.Get(), "skill");
}

void SkillPanel::upgrade(SceneObject* b) {
    if (!player || !player->player || !b || Store().GetInt("skill") <= 0) return;
    PlayerSkills::Skill* const* found = player->skillsx.Find(b->name);
    // The same limit as on the button is tested again here, because upgrade can be called without
    // going through it.
    if (!found || (*found)->level >= player->player->level) return;
    PlayerSkills::Skill& skill = **found;
    ++skill.level;
    Store().SetInt("skill", Store().GetInt("skill") - 1);
    // Skill levels are stored under "sl" plus the name, while stats use their bare key.
    Store().SetInt("sl" + skill.name, skill.level);
    UpdatePanel();
    AssetManager::playSound("skill", {}, false, 0, 1);
}

void StatPanel::OnEnable() {
    player = OnUser<Player>();
    UpdatePanel();
}

void StatPanel::UpdatePanel() {
    if (!player) return;
    for (SceneObject* child : Object().Children()) {
        const int* value = player->stats.Find(child->name);
        if (!value) continue;
        if (Text* label = TextOfChild(*child, 0)) label->SetText(std::to_string(*value));
        // A raise button shows as spent while there is no point to raise with.
        if (auto* key = child->GetInChildren<StatButton>())
            if (auto* button = key->Object().GetComponent<Control>())
                button->SetInteractable(Store().GetInt("stats") > 0);
    }
    ShowPoints(remainingstats.Get(), "stats");
}

void StatPanel::upgrade(const std::string& key) {
    if (!player || Store().GetInt("stats") <= 0) return;
    int* value = player->stats.Find(key);
    if (!value) return;
    ++*value;
    Store().SetInt("stats", Store().GetInt("stats") - 1);
    Store().SetInt(key, *value);
    UpdatePanel();
    AssetManager::playSound("upgrade", {}, false, 0, 1);
    // Called after the raised value is in stats, so that the character works from the new number.
    player->UpdateStats();
}

}  // namespace vq
