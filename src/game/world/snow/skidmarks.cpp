/*
 * Keeps trails as quads in one mesh of fixed size, overwriting the oldest when it is full. AddMark
 * either stretches the newest quad of a trail or stores a new point and joins it to the last
 * through AddSegment. Both raise a flag, and OnAfterFrame does its fading and sinking only in a
 * frame that raised it. Points and quads live in separate rings, whose running counts are reduced
 * to slots by modulo.
 */
#include "game/world/snow/skidmarks.h"

#include "engine/render/mesh_renderer.h"

namespace vq {
namespace {

constexpr float kSinkPerSecond = 0.1f;

void SetOpacity(MeshData& data, int slot, Vec2 ends) {
    // Corners 0 and 1 are the quad's start and take the first value; 2 and 3 are its end and take
    // the second.
    for (int corner = 0; corner < 4; ++corner) data.colors[slot * 4 + corner].a = ends[corner / 2];
}

}  // namespace

void Skidmarks::MarkPoint::MoveTo(Vec3 place, Vec3 halfWidth) {
    currpos = place;
    posl = place + halfWidth;
    posr = place - halfWidth;
}

void Skidmarks::OnEnable() {
    instance = this;
    // At the origin and unrotated, the mesh can hold world positions as they are.
    Object().SetPose(Vec3(0), kIdentity);
    maxMarks = std::max(maxMarks, 10);
    // There are more points than quads because a trail's first point makes no quad.
    m_markPoints.assign(maxMarks * 2, {});
    m_values.assign(maxMarks, {});
    m_markCount = m_segmentCount = 0;
    m_segmentsUpdated = false;

    MeshData data{.positions = std::vector(maxMarks * 4, Vec3(0)), .colors = std::vector(maxMarks * 4, kClear)};
    const float t = textureOffsetY;
    for (uint32_t v = 0; v < data.VertexCount(); v += 4) {
        data.uvs.insert(data.uvs.end(), {{t, 0}, {t, 1}, {1 - t, 0}, {1 - t, 1}});
        data.indices.insert(data.indices.end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
    }
    if (!GetComponent<MeshRenderer>()) {
        Object().AddComponent<MeshRenderer>([this](MeshRenderer& renderer) {
            renderer.castShadows = ShadowCasting::Off;
            if (material) renderer.SetMaterial(material);
        });
    }
    Require<MeshRenderer>().mesh = m_mesh = std::make_shared<Mesh>(std::move(data));
}

int Skidmarks::AddMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex) {
    if (!IsRunning()) return -1;
    const auto sideways = [&](Vec3 from) { return Normalize(Cross(pos - from, normal)) * (width / 2); };
    if (lastIndex >= 0) {
        // The distance runs from where the mark was placed, not from where it was moved to, so
        // small steps add up until a new mark is due. A trail's first point is excluded, since it
        // has no quad to stretch.
        if (MarkPoint& last = Mark(lastIndex); Distance(pos, last.pos) < width / 2 && last.lastIndex >= 0) {
            last.MoveTo(pos, sideways(last.pos));
            std::vector<Vec3>& vertices = m_mesh->Edit().positions;
            vertices[last.index] = last.posl;
            vertices[last.index + 1] = last.posr;
            m_segmentsUpdated = true;
            return lastIndex;
        }
    }

    MarkPoint& mark = Mark(m_markCount);
    mark = {.pos = pos, .currpos = pos, .intensity = std::min(intensity, 1.0f), .lastIndex = lastIndex};
    // The last mark may have been overwritten. With 2048 points and a count of 3000, index 952
    // shares its slot with the new mark, so only 953 and above can be joined.
    if (lastIndex >= 0 && lastIndex > m_markCount - int(m_markPoints.size())) {
        MarkPoint& last = Mark(lastIndex);
        const Vec3 side = sideways(last.currpos);
        mark.MoveTo(pos, side);
        // A trail's first point had no direction, so its quad has no length.
        if (last.lastIndex < 0) last.MoveTo(last.pos = pos, side);
        AddSegment(last, mark);
    }
    return m_markCount++;
}

void Skidmarks::AddSegment(const MarkPoint& first, MarkPoint& second) {
    MeshData& data = m_mesh->Edit();
    const int slot = m_segmentCount % maxMarks;
    // Unused quads gather on the trail, or they would stretch its bounds to the origin.
    if (m_segmentCount++ == 0) std::ranges::fill(data.positions, first.posl);
    std::ranges::copy(std::array{first.posl, first.posr, second.posl, second.posr}, data.positions.begin() + slot * 4);
    // Slot 3 gives 14, so a later stretch in AddMark rewrites vertices 14 and 15.
    second.index = slot * 4 + 2;
    SetOpacity(data, slot, m_values[slot] = {first.intensity, second.intensity});
    m_segmentsUpdated = true;
}

void Skidmarks::OnAfterFrame() {
    if (!std::exchange(m_segmentsUpdated, false)) return;
    MeshData& data = m_mesh->Edit();
    const int fadeCount = int(fadeOutRange * float(maxMarks)), oldest = m_segmentCount - maxMarks;
    // While the ring is not yet full, `oldest` is negative and the ranks without a quad are
    // skipped.
    for (int rank = std::max(0, -oldest); rank < fadeCount; ++rank) {
        const int slot = (oldest + rank) % maxMarks;
        // Works from the stored intensities, so repeated fading does not compound. At intensity 1,
        // rank 100 of 512 runs from 100/512 to 101/512, where the next quad begins.
        SetOpacity(data, slot, (m_values[slot] * float(rank) + Vec2(0, 1)) / float(fadeCount));
    }
    const float sunk = Time::Delta() * kSinkPerSecond;
    for (Vec3& vertex : data.positions) vertex.y -= sunk;
}

void Skidmarks::Snow(Vec3 pos, int count, Vec3 velocity) const {
    if (psnow) psnow->EmitAt(2 * count, pos, velocity);
}

void Skidmarks::Clear() {
    if (!IsRunning()) return;
    m_markCount = m_segmentCount = 0;
    // Putting all corners on one point leaves the quads without area, so nothing shows until new
    // segments arrive.
    std::ranges::fill(m_mesh->Edit().positions, Vec3(0));
    m_segmentsUpdated = true;
}

}  // namespace vq
