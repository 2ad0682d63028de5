/*
 * Keeps a map from template ids to live windows, all placed under one canvas, and makes manager,
 * canvas and windows when first needed. Showing reuses the mapped window or makes it; hiding only
 * deactivates it. The order of the canvas's children is the stacking order, last in front, and
 * both closing the front window and listing the open ones rely on it.
 */
#include "game/backend/ui/ui_view.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/content/templates.h"
#include "engine/ui/button.h"
#include "game/backend/core/config/common_prefabs.h"

namespace vq {
namespace {

// Tests empty before first use and again once the manager has gone with its scene, which makes the
// next call create a new one.
Ref<UIView> instance;

}  // namespace

UIView& UIView::Instance() {
    if (!instance) instance = &SceneObject::Create(std::string(InstanceName)).AddComponent<UIView>();
    return *instance;
}

SceneObject& UIView::ShowWindow(const SceneObject* windowTemplate) {
    if (!windowTemplate) throw InputError("a window was asked for whose template is not set");
    UIView& view = Instance();
    // Indexing adds an empty entry for a new template. The reference stays valid while nested
    // calls add other windows, because a std::map does not move its elements.
    Ref<SceneObject>& window = view.WindowsDictionary[windowTemplate->Id()];
    if (window) {
        // Raised before it wakes, so that a window it opens while waking ends up above it.
        window->SetAsLastSibling();
        window->SetActive(true);
    } else {
        // Registered before it wakes, since a window may show or hide windows as it does.
        SceneObject& root = view.RootWindow();
        window = &Instantiate(*windowTemplate, &SceneObject::Backstage());
        window->SetParent(&root, Keep::LocalPose);
    }
    return *window;
}

void UIView::HideWindow(const SceneObject* windowTemplate) {
    SceneObject* window = GetInstance(windowTemplate);
    // A null template ends here too, with a log entry, whereas showing one throws.
    if (!window) return Log::Info("Window not found");
    window->SetActive(false);
}

void UIView::HideAll() {
    for (const auto& [id, window] : Instance().WindowsDictionary) {
        // An entry outlives its window, so it may be empty.
        if (window) window->SetActive(false);
    }
}

SceneObject* UIView::GetInstance(const SceneObject* windowTemplate) {
    const auto& windows = Instance().WindowsDictionary;
    const auto found = windowTemplate ? windows.find(windowTemplate->Id()) : windows.end();
    return found == windows.end() ? nullptr : found->second.Get();
}

bool UIView::CloseFrontWindow() {
    UIView& view = Instance();
    // Reads the field instead of calling RootWindow(), which would create a canvas just to find
    // nothing on it.
    if (!view.rootWindow) return false;
    const std::vector<SceneObject*>& children = view.rootWindow->Children();
    const auto isWindow = [&](const SceneObject* child) {
        return std::ranges::any_of(view.WindowsDictionary, [&](const auto& entry) { return entry.second == child; });
    };
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The canvas may have children that no template was shown for; these are passed over like
        // inactive windows.
        if (!(*child)->IsActive() || !isWindow(*child)) continue;
        // Those without one, such as the balances, are part of the screen rather than windows over it.
        SceneObject* close = (*child)->FindChild("Panel/Close");
        Button* button = close && close->IsActive() ? close->GetComponent<Button>() : nullptr;
        // A window whose close button is hidden or disabled does not stop the search, so the next
        // one behind it may be closed instead.
        if (!button || !button->IsInteractable()) continue;
        // The handlers may reorder or remove children, so the loop must end here and not touch its
        // iterators again.
        button->onClick.Raise();
        return true;
    }
    return false;
}

std::vector<SceneObject*> UIView::OpenWindows() {
    std::vector<SceneObject*> open;
    if (!instance || !instance->rootWindow) return open;
    for (SceneObject* child : instance->rootWindow->Children()) {
        const auto isIt = [&](const auto& entry) { return entry.second == child; };
        if (child->IsActive() && std::ranges::any_of(instance->WindowsDictionary, isIt)) open.push_back(child);
    }
    return open;
}

SceneObject& UIView::RootWindow() {
    if (rootWindow) return *rootWindow;
    // A marked canvas in the scene wins, then the template at the fixed path, then the configured
    // prefab, which must be set if the others are missing. The choice is kept for later calls.
    if (const auto* marker = FindComponent<CanvasRoot>()) {
        rootWindow = &marker->Object();
    } else {
        const SceneObject* canvas = FindTemplate(CanvasPath);
        rootWindow = &Instantiate(canvas ? *canvas : *QuobScriptable::Get<CommonPrefabs>().Canvas);
    }
    return *rootWindow;
}

}  // namespace vq
