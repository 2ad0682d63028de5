/*
 * Turns a click, or a call to Go, into a move between panels in two steps. Route::Choose reads the
 * keys and NavigationManager's current panel and settles what to show and hide; Follow then
 * carries that out and updates `current` and the shown panel's `previous`. A flip button that
 * finds its panel open skips Follow and only fades that panel.
 */
#include "game/shell/navigation/n_goto_object.h"

#include "engine/ui/image.h"
#include "game/platform/firbas.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/navigation/navigation_manager.h"

namespace vq {

struct NGotoObject::Route {
    NavigationObject* show = nullptr;
    NavigationObject* hide = nullptr;
    bool isBack = false;
    bool setsCurrent = true;

    /// `own` is the panel that an empty `todisable` stands for.
    static Route Choose(std::string_view todisable, std::string_view togo, NavigationObject* own) {
        NavigationObject* current = NavigationManager::current;
        if (todisable.empty() && togo.empty()) {
            if (!current) return {};
            // Sent before the check for a previous panel, so a panel with nowhere to go back to
            // still hears of the tap.
            current->Object().Send("onback");
            // A second tap on a Back button that is sliding away must not leave the screen without any panel.
            if (!current->previous) return {};
            return {.show = current->previous, .hide = current, .isBack = true};
        }
        Route route{.show = NavigationManager::Get(togo), .hide = own, .setsCurrent = todisable != "dontset"};
        // "dontset" has no branch of its own here: it is looked up like any key, and hides nothing
        // as long as no panel bears that name.
        if (!todisable.empty()) route.hide = todisable == "current" ? current : NavigationManager::Get(todisable);
        return route;
    }

    // An empty route does nothing, since each step allows for a null panel.
    void Follow(std::string_view toback) const {
        NavigationManager::SetActive(show, true);
        if (show && setsCurrent) NavigationManager::current = show;
        if (hide) hide->Fade();
        // Going back must leave `previous` alone. After A to B to C, Back shows B, whose
        // `previous` is still A, so the next Back reaches A; overwriting it with C would make the
        // two swap forever.
        if (show && !isBack) show->previous = toback.empty() ? hide : NavigationManager::Get(toback);
    }
};

void NGotoObject::Go(std::string_view todisable, std::string_view togo, std::string_view toback) {
    Route::Choose(todisable, togo, nullptr).Follow(toback);
}

void NGotoObject::OnSceneStart() {
    if (fl) closedRotation_ = fl->Object().LocalRotation();
}

void NGotoObject::OnPointerClick(const UiPointer&) {
    AssetManager::playSound("Click", Vec3(0), false, 0, 1);
    if (firbas::instance) firbas::instance->Logx("go" + togo + ":" + todisable);

    const Route route = Route::Choose(todisable, togo, GetInParents<NavigationObject>());
    if (flip && route.show) {
        // Read before Follow activates the panel. A panel that is still fading out counts as open,
        // so a click during the fade fades it again.
        const bool closes = route.show->Object().IsActiveSelf();
        // Always turned from the stored rotation, so repeated clicks do not add up.
        if (fl) fl->Object().SetLocalRotation(closes ? closedRotation_ : closedRotation_ * Euler(0, 0, 180));
        if (closes) return route.show->Fade();
    }
    route.Follow(toback);
}

}  // namespace vq
