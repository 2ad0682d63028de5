/*
 * Treats a creature's flesh as a signed distance field, negative inside, by blending its capsules
 * in the order they are listed. Distance is the base: normals, projection, marching out and
 * openness all sample it. Queries fold the point onto the right half, so the left side is its
 * mirror image, and SkinAt uses the sign of x only to share weight between paired bones.
 */
#include "art/creature/body/flesh_field.h"

#include <algorithm>

#include "art/creature/creature.h"

namespace vq::art {
namespace {

constexpr float kFarAway = 1000;

Vec3 RightHalf(Vec3 point) {
    return {std::abs(point.x), point.y, point.z};
}

// Plain minimum once a and b differ by the width or more; closer together, it dips below both to
// form the fillet. With a = b = 0 and a width of 0.1 it gives -0.1 * 0.1 / 0.4 = -0.025. The width
// must be above zero.
float SmoothMin(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.f);
    return std::min(a, b) - overlap * overlap / (4 * width);
}

}  // namespace

// Measures in unsquashed space, then scales back. With a squash of 2 on every axis and a radius of
// 1, a point 4 from the axis has length 2 and gets (2 - 1) * 2 / 1 = 2, its true gap.
float FleshField::Mass::Distance(Vec3 point) const {
    const Vec3 offset = (point - from) * unsquash;
    const float along = std::clamp(glm::dot(offset, axis) * inverseLengthSquared, 0.f, 1.f);
    // The nudge keeps a point on the axis from dividing zero by zero below.
    const Vec3 outward = offset - axis * along + 1e-6f;
    const float length = glm::length(outward);
    // Dividing by the slope undoes the stretch that squashing gives to distances.
    return (length - glm::mix(radius.x, radius.y, along)) * length / glm::length(outward * unsquash);
}

FleshField::FleshField(const Creature& creature) : lowest_(kFarAway), highest_(-kFarAway), size_(creature.size) {
    if (creature.flesh.empty() || creature.flesh[0].hollow) throw InputError("a creature starts with solid flesh");
    for (const Flesh& flesh : creature.flesh) {
        const Vec3 axis = (flesh.to - flesh.from) / flesh.squash;
        const int bone = creature.Bone(flesh.bone);
        masses_.push_back({flesh.from, axis, 1.f / flesh.squash, 1 / std::max(glm::dot(axis, axis), 1e-8f),
                           flesh.radius, std::max(flesh.blend, 1e-4f), flesh.care, flesh.hollow, bone,
                           creature.Twin(bone)});
        // The blend is added because fillets swell the skin beyond the capsules.
        const Vec3 reach = flesh.squash * std::max(flesh.radius.x, flesh.radius.y) + flesh.blend;
        lowest_ = glm::min(lowest_, glm::min(flesh.from, flesh.to) - reach);
        highest_ = glm::max(highest_, glm::max(flesh.from, flesh.to) + reach);
    }
    lowest_.x = 0;
}

float FleshField::Distance(Vec3 point) const {
    point = RightHalf(point);
    float distance = kFarAway;
    for (const Mass& mass : masses_) {
        const float own = mass.Distance(point);
        // Carving keeps what is outside the hollow. Fillet aside, a point at -0.05 in the body and
        // -0.02 in the hollow becomes 0.02, outside. Only earlier masses are carved; later ones
        // can fill the hole again.
        distance = mass.hollow ? -SmoothMin(-distance, own, mass.blend) : SmoothMin(distance, own, mass.blend);
    }
    return distance;
}

Vec3 FleshField::Normal(Vec3 point) const {
    const float step = 0.006f * size_;
    // The tiny y part gives normalize a direction where the differences cancel out. On the mirror
    // plane the x difference is zero, so normals there lie in the plane.
    Vec3 slope(0, 1e-12f, 0);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 offset(0);
        offset[axis] = step;
        slope[axis] += Distance(point + offset) - Distance(point - offset);
    }
    return glm::normalize(slope);
}

// Walks along the normal until the point is `height` above the skin, within a thousandth of the
// size or after four passes.
Vec3 FleshField::Project(Vec3 point, float height) const {
    for (int pass = 0; pass < 4; ++pass) {
        const float error = Distance(point) - height;
        if (std::abs(error) < 0.001f * size_) break;
        point -= Normal(point) * error;
    }
    return point;
}

// Steps by the remaining depth, so `direction` should have unit length. A point already outside is
// returned unmoved.
Vec3 FleshField::Exit(Vec3 origin, Vec3 direction) const {
    for (int pass = 0; pass < 32; ++pass) {
        const float depth = -Distance(origin);
        if (depth < 0.0005f * size_) break;
        origin += direction * depth;
    }
    return origin;
}

const FleshField::Mass& FleshField::Nearest(Vec3 point) const {
    return *std::ranges::min_element(masses_, {},
                                     [&](const Mass& mass) { return mass.hollow ? kFarAway : mass.Distance(point); });
}

Skin FleshField::SkinAt(Vec3 point) const {
    const Vec3 right = RightHalf(point);
    const Mass& nearest = Nearest(right);
    // Thick flesh shares its skin between bones over a wider band than thin flesh.
    const float band = 0.02f * size_ + 0.3f * (nearest.radius.x + nearest.radius.y);
    // The nearest mass has closeness 1, and one farther by the whole band has 0. Cubing favours
    // the near ones: halfway across the band leaves a pull of 0.125.
    const float limit = nearest.Distance(right) + band;
    const float rightShare = glm::smoothstep(-0.07f * size_, 0.07f * size_, point.x);

    std::vector<float> pulls;
    for (const Mass& mass : masses_) {
        const float closeness = (limit - mass.Distance(right)) / band;
        if (mass.hollow || closeness <= 0) continue;
        const float pull = closeness * closeness * closeness;
        pulls.resize(std::max<size_t>(pulls.size(), std::max(mass.bone, mass.twin) + 1));
        const bool paired = mass.twin != mass.bone;
        // The strongest mass speaks for its bone, so several masses on one bone do not add up. At
        // x = 0 a pair shares its pull equally.
        pulls[mass.bone] = std::max(pulls[mass.bone], paired ? pull * rightShare : pull);
        if (paired) pulls[mass.twin] = std::max(pulls[mass.twin], pull * (1 - rightShare));
    }

    // Measuring from the fifth strongest pull lets a bone fade out before it loses its place.
    std::vector<float> ranked = pulls;
    // Padding with zeros means that nothing is subtracted when fewer than five bones pull. Pulls
    // of 1, 0.5, 0.3, 0.2 and 0.1 become 0.9, 0.4, 0.2 and 0.1, and the fifth bone drops out.
    ranked.resize(std::max<size_t>(ranked.size(), 5));
    std::ranges::nth_element(ranked, ranked.begin() + 4, std::greater());
    Skin skin;
    for (size_t bone = 0; bone < pulls.size(); ++bone)
        if (pulls[bone] > ranked[4]) skin.Add(int(bone), pulls[bone] - ranked[4]);
    skin.Normalize();
    return skin;
}

// Probes outward at two reaches, each worth half. Over flat skin the distance equals the reach and
// scores in full; in a crease other flesh is nearer and the score falls.
float FleshField::Openness(Vec3 point, Vec3 normal) const {
    float open = 0;
    for (const float reach : {0.05f * size_, 0.16f * size_})
        open += std::clamp(Distance(point + normal * reach) / reach, 0.f, 1.f) / 2;
    return open;
}

float FleshField::Care(Vec3 point) const {
    return Nearest(RightHalf(point)).care;
}

FleshField FleshField::Around(Vec3 centre, float radius) const {
    centre = RightHalf(centre);
    const float nearest = Nearest(centre).Distance(centre);
    FleshField part;
    part.size_ = size_;
    // Moving by the radius can bring a mass that much closer and take the nearest that much
    // farther, hence twice the radius; the blend term covers fillets. The bounds are not copied to
    // the part.
    for (const Mass& mass : masses_)
        if (mass.Distance(centre) < std::max(nearest, 0.f) + 2 * radius + 1.5f * mass.blend)
            part.masses_.push_back(mass);
    return part;
}

}  // namespace vq::art
