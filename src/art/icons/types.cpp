/*
 * Passes the two icon picture types to the content registry.
 */
#include "art/icons/banner_sprite.h"
#include "art/icons/icon_sprite.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterIconTypes() {
    RegisterTypes<art::IconSprite, art::BannerSprite>();
}

}  // namespace vq
