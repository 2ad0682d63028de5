#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "kits/sky/weather.h"

namespace vq {

/// The colours of one part of a fair day. The sky blends from each to the next.
struct SkyColors {
    Vec2 hours{12};  ///< From and to which they hold.
    Color zenith;
    Color horizon;  ///< Also the haze.
    Color glow;     ///< Added to the sky round the sun.
    Color light;    ///< Of the sun or the moon; it must be black at sunrise and sunset, when they change places.
    Color ambient;  ///< From above.
    Color bounce;   ///< From below.
    Color cloud;
    Color cloudShade;
    RECORD(SkyColors, hours, zenith, horizon, glow, light, ambient, bounce, cloud, cloudShade);
};

/// Draws the sky, and sets the sun and the `Atmosphere` beside it, by the `SkyClock` and the `Weather` beside it.
class Sky : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    Ref<Light> sun;                 ///< At night it is the moon.
    float tilt = 40;                ///< Degrees by which the noon sun stands south of the zenith.
    std::vector<SkyColors> colors;  ///< In the order of their hours.
    COMPONENT(Sky, mesh, sun, tilt, colors);

    /// Below the horizon at night.
    Vec3 ToSun() const;

    Bounds WorldBounds() const override { return mesh ? mesh->LocalBounds().Grown(1e5f) : Bounds(); }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;

    Ref<SkyClock> clock_;
    Ref<Weather> weather_;
    Ref<Atmosphere> atmosphere_;
};

}  // namespace vq
