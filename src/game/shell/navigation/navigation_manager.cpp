/*
 * Keeps the table of panels by key and the static record of which one the player is on. OnCreate
 * fills both for the scene, and the other methods look panels up and pass them to Animate or Fade.
 */
#include "game/shell/navigation/navigation_manager.h"

#include "base/log.h"

namespace vq {
namespace {

void Show(NavigationObject& panel, bool show) {
    if (show) {
        panel.Animate();
    } else {
        panel.Fade();
    }
}

}  // namespace

void NavigationManager::OnCreate() {
    // The table is static and outlives the scene, so the former scene's panels must go first.
    // Panels without a key are left out, and of two with the same key the later one found wins.
    vals.clear();
    for (NavigationObject* panel : FindComponents<NavigationObject>(Inactive::Include)) Set(panel->key, panel);

    NavigationObject* main = current = Get("Main");
    if (main && !main->Object().IsActiveSelf()) {
        // When Main starts hidden, the first active panel in the table becomes current, with Main
        // behind it, so that Back has somewhere to lead.
        const auto shown =
            std::ranges::find_if(vals, [](const auto& entry) { return entry.second->Object().IsActive(); });
        if (shown != vals.end()) {
            current = shown->second;
            current->previous = main;
        }
    }
    backbtn = Get("Back");
}

void NavigationManager::Set(std::string_view key, NavigationObject* panel) {
    if (!key.empty()) vals[key] = panel;
}

void NavigationManager::SetActive(std::string_view key, bool show) {
    Log::Info("set {} {}", key, show ? "True" : "False");
    if (NavigationObject* panel = Get(key)) Show(*panel, show);
}

void NavigationManager::SetActive(NavigationObject* panel, bool show) {
    if (!panel) return;
    panel->Object().SetActive(show);
    Show(*panel, show);
}

void NavigationManager::Back() {
    if (!current || !current->previous) return;
    NavigationObject& left = *current;
    NavigationObject& shown = *left.previous;
    left.Fade();
    shown.Animate();
    // Unlike a Back button of NGotoObject, this reverses the link: from B back to A, `previous` of
    // A becomes B, and a second call returns to B.
    shown.previous = &left;
    current = &shown;
}

}  // namespace vq
