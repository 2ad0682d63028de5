#pragma once

#include "engine/ui/image.h"

namespace vq {

/// A flip book on the image of its object. It counts frames, not time.
class UISpritesAnimation : public Component {
public:
    std::vector<std::shared_ptr<Sprite>> sprites;
    int spritePerFrame = 6;  ///< Frames for which each sprite stays.
    bool loop = true;
    bool destroyOnEnd = false;  ///< After the first pass, even when it loops.
    COMPONENT(UISpritesAnimation, sprites, spritePerFrame, loop, destroyOnEnd);

private:
    void OnCreate() override { image = &Require<Image>(); }
    void OnFrame() override {
        if (index >= sprites.size() || ++frame < spritePerFrame) return;
        image->SetSprite(sprites[index++]);
        frame = 0;
        if (index < sprites.size()) return;
        if (loop) index = 0;
        if (destroyOnEnd) Destroy(&Object());
    }

    Ref<Image> image;
    size_t index = 0;  ///< Of the next sprite.
    int frame = 0;
};

}  // namespace vq
