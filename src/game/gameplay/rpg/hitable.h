#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Anything that can be struck: it loses hit points, shows the blow as a floating number and on its health bar, and
/// dies once it has none left.
class Hitable : public Component {
public:
    float HP = 100;
    float MP = 100;
    /// When 0 and there is a health bar, the scene's `HP` becomes it.
    int maxhp = 0;
    int maxmp = 0;
    bool Dead = false;  ///< For good: a dead object ignores blows.
    /// Shows a floating number with each blow.
    bool showdamage = false;
    COMPONENT(Hitable, HP, MP, maxhp, maxmp, Dead, showdamage);

    /// With the object that has died.
    Event<Hitable&> deadtrigger;
    Ref<SceneObject> hppan;  ///< The child "HP", stretched along its x axis as the health bar.
    Vec3 hpscale{1};         ///< The bar's own scale; its x is replaced by the fill.

    /// Takes `val` from `HP`. The attacker may be null.
    virtual void Hit(float val, SceneObject* attacker);

protected:
    void OnSceneStart() override;
    virtual void OnDead(SceneObject* /*attacker*/) {}

    void ShowHealth(float fill);
};

}  // namespace vq
