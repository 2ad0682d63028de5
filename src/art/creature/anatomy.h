#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "engine/math/vector.h"

// A creature is described standing on the ground at the origin, facing +z, in metres. Only its
// right half (+x) is written down: a joint off the middle becomes two bones, "<name>R" and
// "<name>L", and everything else names the pair by the bare name.
namespace vq::art {

struct Joint {
    std::string name;
    std::string parent;  ///< An earlier joint; empty for the root.
    Vec3 at{0};
    RECORD(Joint, name, parent, at);
};

/// One mass of the body: a tapering capsule that melts into the masses before it.
struct Flesh {
    std::string bone;
    Vec3 from{0};
    Vec3 to{0};
    Vec2 radius{0.1f};    ///< At `from` and at `to`.
    Vec3 squash{1};       ///< Scales the radius along each axis.
    float blend = 0.05f;  ///< Width of the fillet.
    bool hollow = false;  ///< Carves instead of adding.
    float care = 1;       ///< Above 1, this mass keeps more than its share of the triangles.
    RECORD(Flesh, bone, from, to, radius, squash, blend, hollow, care);
};

/// A capsule within which the coat differs.
struct Marking {
    Vec3 from{0};
    Vec3 to{0};
    Vec2 radius{0.1f};
    float tone = -1;    ///< Place on the material's ramp; below 0, a crisp patch of its mark colour.
    float fade = 0.1f;  ///< Distance over which the tone fades out.
    RECORD(Marking, from, to, radius, tone, fade);
};

/// A pair of legs.
struct LegPair {
    std::vector<std::string> bones;  ///< Four, from the shoulder or hip down to the foot.
    Vec3 toe{0};                     ///< The point that the foot rolls over as it leaves the ground.
    float crouch = 0;                ///< Degrees the top bone swings forward per metre the leg shortens.
    float give = 0;                  ///< How far the top bone rides up before the leg starts to bend.
    RECORD(LegPair, bones, toe, crouch, give);
};

/// A spoke of the wing, from the leading edge to the trailing edge, with a bone of its own.
/// Whatever covers the wing is hung between neighbouring ribs, and so closes with them like a fan.
struct WingRib {
    Vec3 root{0};  ///< Spread, as the wing is modelled.
    Vec3 tip{0};
    Vec3 foldedRoot{0};
    Vec3 foldedTip{0};           ///< Gives the direction only.
    Vec3 foldedFacing{1, 0, 0};  ///< Where the wing's upper side looks when folded.
    RECORD(WingRib, root, tip, foldedRoot, foldedTip, foldedFacing);
};

}  // namespace vq::art
