/*
 * Gives shapes the colour and skin blend of their points.
 */
#include "art/creature/parts/shape.h"

#include "art/creature/creature.h"

namespace vq::art {

SurfacePoint Shape::Painted(Vec3 position, float along, float shade) const {
    SurfacePoint point;
    point.position = position;
    point.color = (color ? Lerp(*color, tip.value_or(*color), along).Rgb() : Vec3(1)) * shade;
    // Without a fixed colour the point stays white, darkened by `shade`, and full dye lets the
    // ramp colour it.
    point.dye = color ? 0 : 1;
    point.tone = Lerp(tone.x, tone.y, along);
    return point;
}

Skin Shape::SkinAlong(const Creature& creature, float along, Vec3 position) const {
    if (bones.empty()) return creature.Field().SkinAt(position);
    // With three bones, 0.75 gives 1.5, an even mix of the second and third. `along` must stay
    // within 0 to 1.
    const float place = along * float(bones.size() - 1);
    const size_t first = size_t(place), second = std::min(first + 1, bones.size() - 1);
    return Skin::Mix(Skin::Of(creature.Bone(bones[first])), Skin::Of(creature.Bone(bones[second])),
                     place - float(first));
}

}  // namespace vq::art
