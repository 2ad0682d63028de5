/*
 * Puts stored variants on a model's material and mesh switchers. OnCreate finds the switchers that
 * the other methods rely on, applies what is stored, and writes the model's current variant to the
 * preferences for slots with nothing stored. Reload works from the same stored maps but sets
 * defaults first and leaves the preferences alone.
 */
#include "game/economy/appearance/anim_mat_loader.h"

#include "base/log.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

/// Mesh slots that are empty unless the player has filled them, whatever the model's default.
constexpr int kPetSlots[] = {11, 12};

// Takes a pointer to member, so that one lookup serves both Matd and Meshd. No shopfetcher and no
// entry for the slot give the same empty answer, while a stored 0 is a real variant.
std::optional<int> Stored(AppearanceMap shopfetcher::*map, int slot) {
    if (!shopfetcher::instance) return std::nullopt;
    const AppearanceMap& variants = shopfetcher::instance.Get()->*map;
    const auto found = variants.find(slot);
    return found == variants.end() ? std::nullopt : std::optional(found->second);
}

/// Runs once for each installation.
void CorrectOldPreferences(Preferences& preferences) {
    // The marker written below makes later runs return here, so a "mesh6" of 2 that is saved
    // afterwards is kept.
    if (preferences.GetInt("v33fix") != 0) return;
    if (preferences.GetInt("mesh6") == 2) preferences.SetInt("mesh6", 0);
    preferences.SetInt("v33fix", 1);
}

}  // namespace

void AnimMatLoader::OnCreate() {
    mc = GetInChildren<MaterialSwitcher>();
    am = GetInChildren<MeshSwitcher>();
    Preferences& preferences = Preferences::Plain();
    // The null test sits in the loop's condition, so a model without this switcher skips the loop.
    for (int i = 0; mc && i < std::ssize(mc->slots); ++i) {
        const std::optional<int> variant = Stored(&shopfetcher::Matd, i);
        if (!variant) {
            // Slot 3 is saved as "hval3". A linked slot that has a stored variant is neither saved
            // nor set.
            preferences.SetInt(fmt::format("hval{}", i), mc->slots[i].current);
        } else if (!mc->slots[i].linked) {
            mc->Set(i, *variant);
        }
    }
    for (int i = 0; am && i < std::ssize(am->slots); ++i) {
        if (const std::optional<int> variant = Stored(&shopfetcher::Meshd, i)) {
            am->Set(i, *variant);
        } else {
            preferences.SetInt(fmt::format("mesh{}", i), am->slots[i].current);
        }
    }
    // Has to follow the mesh loop, which may itself write "mesh6", and to precede Save, so that
    // the correction is saved with the rest.
    if (am) CorrectOldPreferences(preferences);
    preferences.Save();
    ZyvPrefBase::Save();
}

void AnimMatLoader::Reload() {
    // The default goes on first, and stays where the stored variant is one that the model lacks.
    for (int i = 0; mc && i < std::ssize(mc->slots); ++i) {
        if (mc->slots[i].linked) continue;
        mc->Set(i, mc->slots[i].defaultIndex);
        if (const std::optional<int> variant = Stored(&shopfetcher::Matd, i)) mc->Set(i, *variant);
    }
    for (int i = 0; am && i < std::ssize(am->slots); ++i) {
        am->Set(i, std::ranges::count(kPetSlots, i) ? 0 : am->slots[i].defaultIndex);
        if (const std::optional<int> variant = Stored(&shopfetcher::Meshd, i)) am->Set(i, *variant);
    }
}

void AnimMatLoader::LoadFromServer(int id, int val) {
    if (mc) mc->Set(id, val);
}

void AnimMatLoader::LoadMeshServer(int id, int val) {
    if (!am) return;
    if (id >= std::ssize(am->slots)) return Log::Info("cant change");
    am->Set(id, val);
}

}  // namespace vq
