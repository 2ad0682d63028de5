#pragma once

#include "engine/render/portrait.h"
#include "engine/ui/image.h"

namespace vq {

/// Fills the raw image on its object with a picture of a template, taken when it is first shown.
class PortraitImage : public Component {
public:
    Ref<SceneObject> subject;
    PortraitOptions options;
    COMPONENT(PortraitImage, subject, options);

private:
    void OnSceneStart() override {
        if (subject) Require<RawImage>().SetTexture(RenderTemplatePortrait(*subject, options));
    }
};

}  // namespace vq
