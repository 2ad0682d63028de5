/*
 * Builds a tree or bush at each level of detail from one layout of puffs. LayOutPuffs() places
 * them, AddLeaves() hangs cards on them and AddWood() runs branches to them, so leaves and
 * branches agree. The random numbers come from the tree's seed, so equal settings give an equal
 * tree. Build() then sets the sizes of the prop's solid, screening and shading volumes.
 */
#include "art/flora/broadleaf.h"

#include "engine/math/random.h"

namespace vq::art {
namespace {

struct Puff {
    Vec3 centre;
    float radius;
    Vec3 outward;  ///< From the crown's centre.
};

/// Spirals down from the top, so that any number of puffs covers the crown evenly.
std::vector<Puff> LayOutPuffs(const Broadleaf& tree, int count) {
    Random random(tree.seed);
    const float size = std::cbrt(tree.crown.x * tree.crown.x * tree.crown.y);
    // Radius falls with the cube root of the count, so fewer puffs still fill about the same
    // volume: the default crown gets about 2.4 for 10 puffs and 3.3 for 4.
    const float radius = std::min(size * 1.25f / std::cbrt(float(count)), tree.crown.x * 1.05f);
    // Centres are drawn in by 0.6 of a puff's radius, which leaves the rest to bulge past the
    // crown; the floor keeps the reach positive when puffs are larger than the crown.
    const Vec2 reach = glm::max(tree.crown - radius * 0.6f, 0.1f);
    std::vector<Puff> puffs;
    for (int i = 0; i < count; ++i) {
        // For 10 puffs `up` falls from 0.97 to -0.60, leaving the underside open. It stays between
        // -0.75 and 1, so the root below is real. A turn of 2.4 radians is close to the golden
        // angle, which keeps successive puffs from lining up.
        const float up = 1 - 1.75f * (float(i) + 0.15f) / float(count), angle = 2.4f * float(i);
        const float out = std::sqrt(1 - up * up);
        const Vec3 outward(out * std::cos(angle), up, out * std::sin(angle));
        const Vec3 offset = outward * Vec3(reach.x, reach.y, reach.x) * random.Range(0.85f, 1.1f);
        puffs.push_back({kUp * tree.crownHeight + offset, radius * random.Range(0.88f, 1.12f), outward});
    }
    return puffs;
}

void AddWood(FoliageMesh& mesh, const Broadleaf& tree, const std::vector<Puff>& puffs, Detail detail) {
    const float radius = tree.trunkRadius, fork = std::max(tree.crownHeight - tree.crown.y * 1.1f, 1.0f);
    // The fourth component is the limb's radius at that point.
    const Vec4 foot(0, -0.7f, 0, radius * 2.3f), top(0, tree.crownHeight + tree.crown.y * 0.3f, 0, 0);
    if (detail == Detail::Coarse) return mesh.AddLimb(std::array{foot, top}, 3, tree.bark);

    const Vec4 ankle(0, 0.3f, 0, radius * 1.25f), waist(radius * 0.5f, fork, radius * 0.2f, radius * 0.85f);
    // Lowering the ankle by 1 puts it at -0.7, as deep as the foot, and leaves its radius alone.
    if (detail == Detail::Middle) return mesh.AddLimb(std::array{ankle - Vec4(0, 1, 0, 0), waist, top}, 4, tree.bark);

    mesh.AddLimb(std::array{foot, ankle, Vec4(radius * 0.1f, fork * 0.4f, 0, radius * 0.95f), waist, top}, 7,
                 tree.bark);
    // The layout runs from the top down, so the second half holds the lower puffs; of 10, those
    // from 5 to 9 get a branch.
    for (size_t i = puffs.size() / 2; i < puffs.size(); ++i) {
        const Vec3 from = Vec3(waist) - kUp * radius * 1.5f, to = puffs[i].centre;
        const Vec3 bend = Lerp(from, to, 0.5f) + kUp * 0.1f * Distance(from, to);
        mesh.AddLimb(std::array{Vec4(from, radius * 0.62f), Vec4(bend, radius * 0.36f), Vec4(to, 0)}, 4, tree.bark);
    }
}

void AddLeaves(FoliageMesh& mesh, const Broadleaf& tree, const std::vector<Puff>& puffs, Detail detail) {
    Random random(tree.seed + 1);
    const auto addCard = [&](Vec3 centre, float radius, Vec3 normal) {
        const float rise = (centre.y - tree.crownHeight) / tree.crown.y;
        const Color color =
            Lerp(tree.low, tree.high, 0.42f + 0.45f * rise + 0.2f * normal.y + random.Range(-0.07f, 0.07f));
        mesh.AddCard(tree.petals ? FoliageTile::Petals : FoliageTile::Leaves, centre, radius, random.Range(-0.5f, 0.5f),
                     normal + kUp * 0.3f, color);
    };
    const bool fine = detail == Detail::Fine;
    for (const Puff& puff : puffs) {
        // `outward` has length 1, so the sum is at least 0.4 long and can be normalized.
        const auto outerSide = [&] { return Normalize(random.OnUnitSphere() + puff.outward * 0.6f); };
        // Without tufts round it, the one card is made larger to fill the puff.
        addCard(puff.centre, puff.radius * (fine ? 0.95f : 1.2f), puff.outward * 0.6f);
        for (int i = 0; fine && i < tree.tufts; ++i) {
            const Vec3 way = outerSide();
            addCard(puff.centre + way * puff.radius * 0.6f, puff.radius * random.Range(0.48f, 0.64f),
                    (puff.outward + way) * 0.5f);
        }
        for (int i = 0; fine && i < tree.flowers; ++i)
            mesh.AddCard(FoliageTile::Flower, puff.centre + outerSide() * puff.radius * 0.9f, 0.11f, float(i), kUp,
                         tree.flower);
    }
}

}  // namespace

std::shared_ptr<TerrainProp> Broadleaf::Build() const {
    const auto prop = WithLevels([&](FoliageMesh& mesh, Detail detail) {
        // Coarse keeps two fifths of the puffs, 4 of 10; at least one remains, since the layout
        // divides by the count.
        const std::vector<Puff> layout =
            LayOutPuffs(*this, std::max(detail == Detail::Coarse ? puffs * 2 / 5 : puffs, 1));
        AddLeaves(mesh, *this, layout, detail);
        if (trunkRadius > 0) AddWood(mesh, *this, layout, detail);
    });
    prop->solidRadius = trunkRadius;
    prop->solidHeight = crownHeight;
    // A bush has no trunk to stop a horse, but a camera inside its leaves would see nothing else.
    if (trunkRadius <= 0) {
        prop->screenRadius = crown.x * 0.85f;
        prop->screenHeight = crownHeight + crown.y * 0.8f;
    }
    prop->shade = {kUp * crownHeight, (crown.x * 2 + crown.y) / 3};
    return prop;
}

}  // namespace vq::art
