#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The scene's character catalogue: the animals that the stored "player" indexes, of which the `GameManager` spawns
/// one at "startpos".
class GPref : public Component {
public:
    std::vector<Ref<SceneObject>> players;
    COMPONENT(GPref, players);
};

}  // namespace vq
