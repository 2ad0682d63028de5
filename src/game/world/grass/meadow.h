#pragma once

#include "engine/terrain/terrain.h"

namespace vq {

/// Tiles a terrain with scatter areas for the grass renderer beside it, and lends the grass the ground's colour and
/// sunlight. The terrain comes before it in the scene.
class Meadow : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    /// Instances to the square metre, by the name of the ground's layer.
    using Densities = TextMap<float>;

    std::vector<Densities> sets;       ///< One for each render set.
    std::vector<std::string> growsOn;  ///< Within a tile, ground of any other layer stays bare.
    float tileSize = 40;
    int samples = 12;  ///< Of the ground's height, along a tile's side.
    COMPONENT(Meadow, sets, growsOn, tileSize, samples);

private:
    void OnCreate() override;
    void OnFrame() override;

    void MapCover(PropertyBlock& initKernel);
    void PlantTile(Vec2 corner, int set);

    Ref<Terrain> terrain_;
};

}  // namespace vq
