#pragma once

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/shader.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {

inline constexpr Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kDark{0};

/// A small black screen with a camera 10 m before the origin, looking along z.
class Stage : public testing::Test {
protected:
    Stage() { Quality::Current().smoothEdges = false; }

    static std::shared_ptr<Shader> ShaderOf(std::string_view text) {
        return std::make_shared<Shader>(ShaderSource("test.glsl", text));
    }

    /// An unlit square metre that faces the camera.
    SceneObject& AddCard(Vec3 position, std::string_view color, std::string_view material = "") {
        SceneObject& card = game.Add(fmt::format(
            "- {{name: Card, MeshRenderer: {{mesh: shapes/quad, color: '{}', materials: {{shader: unlit, {}}}}}}}",
            color, material));
        card.SetPosition(position);
        return card;
    }

    void Draw() { picture = game.Capture(); }
    /// The colour that the last picture has where the camera sees `point`.
    Vec3 Seen(Vec3 point) const {
        const Vec3 pixel = camera.WorldToScreen(point);
        return picture.At(int(pixel.x), int(pixel.y)).Rgb();
    }
    testing::AssertionResult Shows(Vec3 point, Vec3 color) const { return Near(Seen(point), color, 0.03f); }

    Game game{{.size = {192, 128}}};
    Camera& camera = game.Add("- {name: Camera, position: [0, 0, -10], Camera: {clear: Color}}").Require<Camera>();
    Screenshot picture;
};

}  // namespace vq
