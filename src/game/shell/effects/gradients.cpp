/*
 * Colours each vertex by its place between the mesh's lowest and highest coordinate. Both
 * ModifyMesh versions first copy the current tween values into the colours, then ask ColorAt for
 * each vertex.
 */
#include "game/shell/effects/gradients.h"

#include "engine/render/mesh_data.h"
#include "game/shell/tweens/graphic_tweens.h"

namespace vq {
namespace {

Vec4 Bytes(Color color) {
    return glm::round(glm::clamp(color.Rgba(), 0.0f, 1.0f) * 255.0f);
}

}  // namespace

void GradientEffect::PickUpTweens() {
    if (const auto* tint = GetComponent<ZyvTweenColor>()) topColor = tint->value;
    if (const auto* fade = GetComponent<ZyvTweenAlpha>()) topColor.a = bottomColor.a = fade->value;
}

Color GradientEffect::ColorAt(float share) const {
    // Rounds down after blending: halfway from black to white is 127.5, which becomes 127.
    return Color::From(glm::floor(Lerp(Bytes(bottomColor), Bytes(topColor), share)) / 255.0f);
}

void ZyvHGradient::ModifyMesh(UiMesh& mesh) {
    PickUpTweens();
    const Rect bounds = mesh.Bounds();
    const int axis = hor ? 0 : 1;
    for (UiVertex& vertex : mesh.vertices)
        vertex.color = ColorAt(InverseLerp(bounds.min[axis], bounds.max[axis], vertex.position[axis]));
}

void ZyvGradient::ModifyMesh(MeshData& mesh) {
    PickUpTweens();
    // The tweens have been picked up even when this returns. An empty mesh must stop here, since
    // minmax needs at least one element.
    if (!IsRunning() || mesh.positions.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(mesh.positions, {}, [](Vec3 position) { return position.y; });
    mesh.colors.clear();
    for (const Vec3& position : mesh.positions)
        mesh.colors.push_back(ColorAt(InverseLerp(lowest.y, highest.y, position.y)));
}

}  // namespace vq
