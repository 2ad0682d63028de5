/*
 * Registers the seven creature types with the content registry in one call, so callers need not
 * name them.
 */
#include "art/creature/creature_material.h"
#include "art/creature/creature_renderer.h"
#include "art/creature/motion/creature_clip.h"
#include "engine/content/registry.h"

namespace vq {

void RegisterCreatureTypes() {
    using namespace art;
    RegisterTypes<Creature, CreatureClip, CreatureMaterial, CreatureMotion, CreaturePart, CreatureRenderer,
                  CreatureSkeleton>();
}

}  // namespace vq
