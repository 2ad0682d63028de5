#pragma once

#include "kits/animal/material_switcher.h"
#include "kits/animal/mesh_switcher.h"

namespace vq {

/// Dresses the model that it is on: in the signed-in player's look when it is created, and in whatever another player
/// publishes. In a scene without a `shopfetcher` the player's look counts as empty.
class AnimMatLoader : public Component {
public:
    COMPONENT(AnimMatLoader);

    /// Either may be null.
    Ref<MaterialSwitcher> mc;
    Ref<MeshSwitcher> am;

    /// Puts the player's look back on, with the model's defaults in the slots that it does not name.
    void Reload();
    /// Set a material slot and a mesh slot. A slot or variant that the model lacks changes nothing.
    void LoadFromServer(int id, int val);
    void LoadMeshServer(int id, int val);
    void SetScale(float val) { Object().SetLocalScale(Vec3(val)); }
    OPERATIONS(Reload, SetScale);

private:
    void OnCreate() override;
};

}  // namespace vq
