#include "art/icons/icon_sprite.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterIconTypes() {
    RegisterTypes<art::IconSprite>();
}

}  // namespace vq
