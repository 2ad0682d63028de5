#pragma once

#include "game/shell/tweens/zyv_tweener.h"

namespace vq {

/// Takes its object from the place, turn, scale and size of one object to those of another, as they were at first.
class ZyvTweenTransform : public ZyvTweener {
public:
    Ref<SceneObject> from;  ///< None stands for this object.
    Ref<SceneObject> to;
    COMPONENT(ZyvTweenTransform, from, to);

    /// Record one end anew.
    virtual void SetFromValues(SceneObject& object) { from_ = Record(object); }
    virtual void SetToValues(SceneObject& object) { to_ = Record(object); }
    OPERATIONS(SetFromValues, SetToValues);

protected:
    void SetValue() override;
    void ChangeValue(float factor) override;

private:
    struct Side {
        Vec3 position{0};
        Vec3 rotation{0};  ///< Euler degrees.
        Vec3 scale{1};
        Vec2 size{100};
        bool isRect = false;
    };

    void SetStartValue() override { from = &Object(); }
    void SetEndValue() override { to = &Object(); }

    static Side Record(const SceneObject& object);

    Side from_;
    Side to_;
};

}  // namespace vq
