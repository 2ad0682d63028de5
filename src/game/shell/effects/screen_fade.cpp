/*
 * Plays an alpha curve on the image shared through `instance`.
 */
#include "game/shell/effects/screen_fade.h"

namespace vq {

void ScreenFade::Fade(float dur) {
    if (!instance) return;
    // Without a positive duration, the next frame shows the curve's end and hides the image.
    instance->time = dur > 0 ? 0 : 1;
    instance->scale = dur > 0 ? 1 / dur : 0;
    instance->Object().SetActive(true);
}

void ScreenFade::OnCreate() {
    instance = this;
    im = &Require<Image>();
    Object().SetActive(false);
}

void ScreenFade::OnFrame() {
    if (time >= 1) Object().SetActive(false);
    im->SetAlpha(curve.Evaluate(time));
    time += Time::Delta() * scale;
}

}  // namespace vq
