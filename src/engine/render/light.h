#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vq {

/// The sun, which shines along its object's forward axis, or a lamp. The brightest sun and the lamp nearest the camera
/// light the picture.
class Light : public Component {
public:
    enum class Kind { Sun, Point };

    Kind kind = Kind::Sun;
    Color color = Color::Hex(0xFFF0D2);
    float intensity = 0.48f;  ///< Added to the ambient light; together they should come to about 1.05.
    float range = 10;         ///< Metres at which a lamp's light ends.
    bool castShadows = true;  ///< Only the sun can.
    COMPONENT(Light, kind, color, intensity, range, castShadows);

    /// Either may be null.
    static Light* Sun();
    static Light* NearestLamp(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vq
