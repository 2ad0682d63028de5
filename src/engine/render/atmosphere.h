#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vq {

/// A scene's ambient light and haze.
class Atmosphere : public Component {
public:
    Color skyColor = Color::Hex(0x96A4C0);     ///< The light on what faces up.
    Color groundColor = Color::Hex(0x807C78);  ///< The light on what faces down.
    float ambientIntensity = 1;
    float reflectionIntensity = 1;  ///< Of the sky's light on outlines.
    bool fog = true;
    Color fogColor = Color::Hex(0xC9E6F7);
    float fogStart = 60;  ///< Metres.
    float fogEnd = 900;
    COMPONENT(Atmosphere, skyColor, groundColor, ambientIntensity, reflectionIntensity, fog, fogColor, fogStart,
              fogEnd);

    /// The one enabled last; in a scene without any, a clear day.
    static Atmosphere& Current();

    /// Sets the globals of `include/lighting.glsl` to this atmosphere under a sun, with no lamp.
    void Publish(Vec3 sunDirection, Color sunColor) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vq
