#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace vq {

class Player;
class Slider;
class Text;
class TextMesh;

/// The user's level and bars of hit points, magic points and experience.
class CharPanel : public Component {
public:
    Ref<Text> level;
    Ref<Slider> hp;
    Ref<Slider> mp;
    Ref<Slider> exp;
    COMPONENT(CharPanel, level, hp, mp, exp);

    /// The panel of the running scene.
    static inline Ref<CharPanel> instance;

    Ref<Player> player;
    Ref<Text> thp;  ///< The texts on the bars.
    Ref<Text> tmp;
    Ref<Text> texp;

    /// Takes the maxima of the hit and magic points.
    void UpdateSliders();
    /// Shows a new level, and the experience that the next one asks for.
    void ShowLevel();
    /// Has the level label drawn again in the next frame.
    void MarkLevel() { levelShown_ = false; }

private:
    void OnSceneStart() override;
    void OnFrame() override;

    bool levelShown_ = false;
};

/// A damage number that rises and fades, facing the camera, and goes after a second.
class DamageText : public Component {
public:
    Curve curve{{0, 0}, {1, 1}};     ///< Rise, in units, over seconds.
    Curve alpha{{0.5f, 1}, {1, 0}};  ///< Opacity over seconds.
    COMPONENT(DamageText, curve, alpha);

    Ref<TextMesh> text;
    Color ca;  ///< Its colour when it started.
    float time = 0;
    Vec3 pos{};

private:
    void OnSceneStart() override;
    void OnFrame() override;
};

}  // namespace vq
