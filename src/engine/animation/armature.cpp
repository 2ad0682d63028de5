/*
 * Builds a skeleton's bones as scene objects, reusing joints that exist already, and hands them to
 * skinned renderers. The list is made on first use, so a bone can be looked up before `OnCreate`
 * has run. A parent must precede its children in the skeleton, because `MakeBone` reads it from
 * `bones_`.
 */
#include "engine/animation/armature.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace vq {
namespace {

SceneObject* FindJoint(const SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.Children()) {
        if (child->name == name && !child->GetComponent<Renderer>()) return child;
    }
    return nullptr;
}

}  // namespace

const std::vector<Ref<SceneObject>>& Armature::Bones() {
    if (skeleton && bones_.empty()) {
        for (const Bone& bone : skeleton->bones) bones_.push_back(&MakeBone(bone));
    }
    return bones_;
}

SceneObject* Armature::FindBone(std::string_view name) {
    const int index = skeleton ? skeleton->Find(name) : -1;
    return index < 0 ? nullptr : Bones()[index].Get();
}

void Armature::OnCreate() {
    Bones();
    for (SkinnedMeshRenderer* renderer : Object().GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        if (renderer->bones.empty() && renderer->GetInParents<Armature>() == this) renderer->bones = bones_;
    }
}

SceneObject& Armature::MakeBone(const Bone& bone) {
    SceneObject& parent = bone.parent < 0 ? Object() : *bones_[bone.parent];
    // In the copy of a living body the bones are in their places already.
    SceneObject* joint = FindJoint(parent, bone.name);
    if (!joint) {
        // A joint may hang directly on the armature's object; it is then moved below its proper
        // parent.
        joint = FindJoint(Object(), bone.name);
        if (joint) joint->SetParent(&parent, Keep::LocalPose);
    }
    if (!joint) joint = &SceneObject::Create(bone.name, &parent);
    joint->layer = Object().layer;
    // Joints that were found are put into the rest pose as well, replacing the pose they had.
    joint->SetLocalPose(bone.rest.position, bone.rest.rotation);
    joint->SetLocalScale(bone.rest.scale);
    return *joint;
}

}  // namespace vq
