#pragma once

#include "base/log.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vq {

/// Makes the skinned renderer beside it follow another one's skeleton.
class CopyMesh : public Component {
public:
    Ref<SkinnedMeshRenderer> m;  ///< Whose bones it takes. A missing one is replaced by the root bone.
    COMPONENT(CopyMesh, m);

    void make() {
        std::vector<Ref<SceneObject>> bones = m->bones;
        for (Ref<SceneObject>& bone : bones) {
            if (!bone) bone = m->rootBone;
            if (bone) Log::Info("{}", bone->name);
        }
        Require<SkinnedMeshRenderer>().bones = std::move(bones);
    }
    OPERATIONS(make);
};

}  // namespace vq
