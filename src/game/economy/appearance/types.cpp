/*
 * Hands the component types of the appearance code to the type registry in one call. The
 * declaration of shopfetcher comes in through unlock_ui.h, which includes its header.
 */
#include "engine/content/registry.h"
#include "game/economy/appearance/anim_mat_loader.h"
#include "game/economy/appearance/shop_button_tag.h"
#include "game/economy/appearance/shop_camera.h"
#include "game/economy/appearance/shop_caption.h"
#include "game/economy/appearance/ui_mesh_change.h"
#include "game/economy/appearance/unlock_ui.h"

namespace vq {

void RegisterAppearanceTypes() {
    RegisterTypes<shopfetcher, AnimMatLoader, ExtraItem, UIMeshChange, UIMatChange, UnlockUI, ShopCamera, ShopButtonTag,
                  ShopCaption>();
}

}  // namespace vq
