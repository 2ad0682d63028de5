#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vq {

/// The one trail renderer of a level: a ring of quads on the ground, of which the oldest fade and all slowly sink.
class Skidmarks : public Component {
public:
    static inline Ref<Skidmarks> instance;

    int maxMarks = 1024;           ///< Quads in the ring; at least 10.
    float textureOffsetY = 0.05f;  ///< How far u stays from 0 and 1 at a quad's ends.
    float fadeOutRange = 0.5f;     ///< The share of the ring over which the oldest fade.
    std::shared_ptr<Material> material;
    Ref<ParticleEmitter> psnow;  ///< The puffs.
    COMPONENT(Skidmarks, maxMarks, textureOffsetY, fadeOutRange, material, psnow);

    /// Continues the trail whose last mark was `lastIndex`, or starts one for -1. Gives the index to pass next time.
    int AddMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex);
    /// Throws up twice `count` puffs.
    void Snow(Vec3 pos, int count, Vec3 velocity) const;
    void Clear();
    /// Snaps to halves.
    static Vec3 smooth(Vec3 pos) { return glm::roundEven(pos * 2.0f) / 2.0f; }
    OPERATIONS(Clear);

    int SegmentCount() const { return m_segmentCount; }

private:
    struct MarkPoint {
        Vec3 pos{};      ///< Where it was placed.
        Vec3 currpos{};  ///< Where it has been moved to since.
        Vec3 posl{};     ///< Its left and right edge.
        Vec3 posr{};
        float intensity = 0;
        int lastIndex = -1;  ///< The mark before it; -1 at a trail's start.
        int index = 0;       ///< Its left vertex in the quad that ends at it.

        void MoveTo(Vec3 place, Vec3 halfWidth);
    };

    void OnEnable() override;
    void OnAfterFrame() override;
    MarkPoint& Mark(int index) { return m_markPoints[size_t(index) % m_markPoints.size()]; }
    void AddSegment(const MarkPoint& first, MarkPoint& second);

    std::vector<MarkPoint> m_markPoints;
    std::vector<Vec2> m_values;  ///< The intensities at each quad's two ends.
    /// These two only ever grow; the rings are indexed modulo their sizes.
    int m_markCount = 0;
    int m_segmentCount = 0;
    std::shared_ptr<Mesh> m_mesh;
    bool m_segmentsUpdated = false;
};

}  // namespace vq
