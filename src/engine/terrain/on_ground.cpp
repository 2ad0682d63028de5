/*
 * Sets an object, or each of its children, to the land's height beneath it plus its local height;
 * without a terrain that has land, nothing moves.
 */
#include "engine/terrain/on_ground.h"

#include "engine/terrain/terrain.h"

namespace vq {

void OnGround::OnCreate() {
    const Terrain* terrain = FindComponent<Terrain>(Inactive::Include);
    if (!terrain || !terrain->land) return;
    for (SceneObject* object : children ? Object().Children() : std::vector{&Object()}) {
        const Vec3 position = object->Position();
        object->SetPosition(
            {position.x, terrain->land->HeightAt(PlaceOf(position)) + object->LocalPosition().y, position.z});
    }
}

}  // namespace vq
