#pragma once

#include "engine/math/curve.h"
#include "engine/ui/image.h"

namespace vq {

/// The scene's one image over the whole screen. Content leaves it switched on; it hides itself between fades.
class ScreenFade : public Component {
public:
    static inline Ref<ScreenFade> instance;

    Curve curve;  ///< Alpha from 0 to 1 of the fade, whose shape makes it a fade in, out, or both.
    COMPONENT(ScreenFade, curve);

    /// Plays the curve over `dur` seconds of game time, if the scene has a fade.
    static void Fade(float dur);
    static void PingPong(float dur) { Fade(dur); }
    OPERATIONS(Fade, PingPong);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Image> im;
    float time = 0;   ///< From 0 to 1.
    float scale = 1;  ///< Of that, per second.
};

}  // namespace vq
