#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/icon.h"

namespace vq::art {

/// An icon as a glossy sticker with a dark rim, for the tables of item, currency and avatar pictures:
///
///     {IconSprite: {icon: diamond, color: sky}}
struct IconSprite {
    Icon icon;
    Color color;
    std::optional<Color> back;  ///< A tile behind it.
    float roundness = 1;        ///< Of the tile: 0 is a square and 1 a disc.
    int size = 128;
    RECORD(IconSprite, icon, color, back, roundness, size);

    std::shared_ptr<Sprite> Build() const;

private:
    std::shared_ptr<Texture> Paint() const;
};

}  // namespace vq::art
