/*
 * Passes the window kit's component types to the content registry in a single call.
 */
#include "engine/content/registry.h"
#include "game/backend/ui/base_badge.h"
#include "game/backend/ui/game_context.h"
#include "game/backend/ui/lists/base_scroller.h"
#include "game/backend/ui/popups/loading_screen.h"
#include "game/backend/ui/popups/popups.h"
#include "game/backend/ui/widgets/base_tab.h"
#include "game/backend/ui/widgets/long_click_trigger.h"
#include "game/backend/ui/widgets/purchase_button.h"
#include "game/backend/ui/widgets/quob_input_field.h"
#include "game/backend/ui/widgets/simple_icon.h"
#include "game/backend/ui/widgets/sprite_fitter.h"
#include "game/backend/ui/widgets/ui_particle_system.h"

namespace vq {

void RegisterWindowKitTypes() {
    RegisterTypes<CanvasRoot, GameContext, ManualUpdateBadge>();
    // The shared base Popup is not listed, only the dialogs derived from it. UIView is absent as
    // well: its own code adds it to an object made at run time.
    RegisterTypes<SimplePopup, YesNoPopup, EditTextPopup, ItemPopup, LoadingScreen>();
    RegisterTypes<BaseScroller>();
    // A class template is no type by itself, so the tab is registered as its string instance.
    RegisterTypes<BaseTab<std::string>, SimpleIcon, PurchaseButton, LongClickTrigger, QuobInputField, SpriteFitter,
                  UIParticleSystem>();
}

}  // namespace vq
