/*
 * Checks that each cloud panel is trimmed well below a full rectangle, yet still covers every part
 * of the picture where cloud could show. The triangles are compared with the picture in texture
 * coordinates, so where the panels stand in the sky plays no part.
 */
#include "art/sky/sky_mesh.h"

#include <gtest/gtest.h>

namespace vq::art {
namespace {

// Twice the signed area of the triangle spanned by a and b; the sign tells on which side of a the
// vector b lies.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Inside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // The point is inside when it lies on the same side of all three edges. Both windings are
    // accepted, and a point on an edge counts as inside.
    const float ab = Cross(b - a, point - a), bc = Cross(c - b, point - b), ca = Cross(a - c, point - c);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

TEST(Sky, CloudPanelsAreCutToTheirPictureAndKeepAllOfIt) {
    const SkyMesh sky{.stars = 0, .clouds = 8, .picture = {.width = 128, .seed = 4}};
    // Built from the same settings as the sky's own picture, so its texels can stand for the ones
    // the panels show.
    const auto picture = sky.picture.Build();
    const auto built = sky.Build();
    const MeshData& mesh = built->Data();
    const Submesh clouds = mesh.SubmeshAt(2);
    const Vec2 texel = 1.0f / Vec2(picture->Width(), picture->Height());
    const int shapeHeight = picture->Height() / CloudTexture::kShapes;

    for (int cloud = 0; cloud < sky.clouds; ++cloud) {
        SCOPED_TRACE(cloud);
        std::vector<std::array<Vec2, 3>> triangles;
        // Measured as a share of the picture: an uncut panel takes 0.25, and the limit is 0.75 / 4
        // = 0.1875.
        float area = 0;
        for (uint32_t i = clouds.firstIndex; i < clouds.firstIndex + clouds.indexCount; i += 3) {
            // Exact comparison works because both sides are the same quotient, and eighths such as
            // 3 / 8 have no rounding in a float.
            if (mesh.extras[mesh.indices[i]].x != float(cloud) / float(sky.clouds)) continue;
            const std::array<Vec2, 3> uvs{mesh.uvs[mesh.indices[i]], mesh.uvs[mesh.indices[i + 1]],
                                          mesh.uvs[mesh.indices[i + 2]]};
            triangles.push_back(uvs);
            area += std::abs(Cross(uvs[1] - uvs[0], uvs[2] - uvs[0])) / 2;
        }
        // A whole panel would cover one shape of the picture: its full width and a quarter of its height.
        EXPECT_LT(area, 0.75f / CloudTexture::kShapes);

        // Wherever a filtered read could take in a texel with any cover, the panel is drawn.
        const int shape = cloud % CloudTexture::kShapes;
        for (int y = shape * shapeHeight; y < (shape + 1) * shapeHeight; ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                if (picture->GetPixel(x, y).a <= 0) continue;
                // The texel's centre and its four diagonal neighbours' centres, the corners of the
                // square from which a bilinear read can reach it.
                for (const Vec2 offset : {Vec2(0), Vec2(-1), Vec2(1), Vec2(-1, 1), Vec2(1, -1)}) {
                    const Vec2 uv =
                        glm::clamp((Vec2(x, y) + 0.5f + offset) * texel, Vec2(0, float(shape) / CloudTexture::kShapes),
                                   Vec2(1, float(shape + 1) / CloudTexture::kShapes));
                    const bool drawn =
                        std::ranges::any_of(triangles, [&](const auto& t) { return Inside(uv, t[0], t[1], t[2]); });
                    ASSERT_TRUE(drawn) << "texel " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vq::art
