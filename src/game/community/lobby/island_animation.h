#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Floats a lobby island up and down, easing in towards each end.
class IslandAnimation : public Component {
public:
    float Speed = 1;   ///< Share of the remaining way covered per second.
    float Amount = 0;  ///< Full height of the movement, in canvas units.
    bool Up = true;    ///< The way that it is going.
    COMPONENT(IslandAnimation, Speed, Amount, Up);

    Vec2 StartPosition{0}, UpBorder{0}, BottomBorder{0};

    /// How near to a border it turns.
    static constexpr float kTurn = 0.05f;

private:
    void OnSceneStart() override;
    void OnFrame() override;
};

}  // namespace vq
