#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace vq {

/// Makes the bones of a skeleton as objects below its own, and gives them to the skinned renderers there that have
/// none.
///
/// A child that bears a bone's name and draws nothing itself becomes that bone, so content can hang things on bones and
/// refer to them.
class Armature : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder - 10;

    std::shared_ptr<Skeleton> skeleton;
    COMPONENT(Armature, skeleton);

    /// In the skeleton's order.
    const std::vector<Ref<SceneObject>>& Bones();
    /// Null when the skeleton has no such bone.
    SceneObject* FindBone(std::string_view name);

private:
    void OnCreate() override;
    SceneObject& MakeBone(const Bone& bone);

    std::vector<Ref<SceneObject>> bones_;
};

}  // namespace vq
