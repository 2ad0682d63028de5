#pragma once

#include "engine/device/preferences.h"
#include "engine/ui/canvas.h"

namespace vq {

/// Sizes the canvas on its object by the stored "screenscale". A larger factor makes the interface smaller.
class UIScaler : public Component {
public:
    float scale = 1;  ///< The factor while none is stored.
    COMPONENT(UIScaler, scale);

    void Apply() {
        Canvas& canvas = Require<Canvas>();
        if (!authored_) authored_ = canvas.referenceResolution;
        const float stored = Preferences::Plain().GetFloat("screenscale", scale);
        canvas.referenceResolution = *authored_ * (stored < 0 ? scale : stored);
    }
    OPERATIONS(Apply);

private:
    void OnSceneStart() override { Apply(); }

    std::optional<Vec2> authored_;
};

}  // namespace vq
