#include "engine/content/registry.h"
#include "kits/animal/material_switcher.h"
#include "kits/animal/mesh_switcher.h"

namespace vq {

void RegisterAnimalTypes() {
    RegisterTypes<MaterialSwitcher, MeshSwitcher>();
}

}  // namespace vq
