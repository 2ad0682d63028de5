#include "engine/content/registry.h"
#include "game/accounts/platform/firbas.h"

namespace vq {

void RegisterAccountTypes() {
    RegisterTypes<firbas>();
}

}  // namespace vq
