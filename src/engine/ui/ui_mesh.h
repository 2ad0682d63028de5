#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace vq {

struct MeshData;

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// A widget's triangle list, six vertices a quad, measured from its pivot.
class UiMesh {
public:
    /// The corners run clockwise from the bottom left one.
    void AddQuad(const std::array<UiVertex, 4>& corners);
    void AddQuad(const Rect& area, const Rect& uv, Color color);

    /// Adds the cells between four columns and four rows. `lines` and `uvs` run from bottom left to top right.
    void AddNineSlice(const std::array<Vec2, 4>& lines, const std::array<Vec2, 4>& uvs, Color color,
                      bool withCenter = true);

    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void Clip(Vec2 point, Vec2 normal);
    void Clip(const Rect& area);

    /// Keeps the `share` of a full turn around `center` that starts at twelve o'clock and runs clockwise.
    void ClipToSector(Vec2 center, float share);

    Rect Bounds() const;
    void AppendTo(MeshData& data) const;

    std::vector<UiVertex> vertices;
};

}  // namespace vq
