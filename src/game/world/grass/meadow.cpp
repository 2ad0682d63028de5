/*
 * Covers a terrain with square tiles of grass, one `IndirectInstance` for each tile and set where
 * something grows. `MapCover` first hands the placing kernel a map of the layers that bear grass,
 * and `PlantTile` then probes the ground to choose a tile's count and height. Each frame the
 * terrain's colour and sunlight maps are passed on to the culling kernel. The scene needs a
 * terrain and a grass renderer.
 */
#include "game/world/grass/meadow.h"

#include "base/error.h"
#include "game/world/grass/indirect_instance.h"
#include "game/world/grass/instanced_indirect_renderer.h"

namespace vq {

void Meadow::OnCreate() {
    terrain_ = FindComponent<Terrain>();
    if (!terrain_) throw InputError("{}: a Meadow needs a Terrain", Object().FullName());
    MapCover(*Require<InstancedIndirectRenderer>().initComputeShader);
    const Grid& heights = terrain_->land->heights;
    for (int set = 0; set < int(sets.size()); ++set) {
        // Only whole tiles are planted: 10 m tiles on 95 m of land leave the last 5 m bare.
        for (float z = 0; z + tileSize <= heights.Size(); z += tileSize) {
            for (float x = 0; x + tileSize <= heights.Size(); x += tileSize)
                PlantTile(heights.Corner() + Vec2(x, z), set);
        }
    }
}

void Meadow::MapCover(PropertyBlock& initKernel) {
    const TerrainData& land = *terrain_->land;
    const int side = land.LayerResolution();
    std::vector<uint8_t> cover(side * side);
    for (size_t layer = 0; layer < land.layers.size(); ++layer) {
        if (std::ranges::count(growsOn, land.layers[layer]) == 0) continue;
        // Weights of several growing layers add up, held at 255 so that the byte does not wrap.
        for (size_t cell = 0; cell < cover.size(); ++cell)
            cover[cell] = std::min(cover[cell] + land.weights[cell * land.layers.size() + layer], 255);
    }
    // The corner and the inverse of the size, enough to turn a place into map coordinates from 0
    // to 1.
    const Vec3 patch(land.heights.Corner(), 1 / land.heights.Size());
    initKernel.Set("_MapPatch", patch);
    std::string& inputs = Require<InstancedIndirectRenderer>().placementInputs;
    // Patch and cover also go into the renderer's inputs, so that a placement stored for another
    // cover is not used again.
    inputs.assign(reinterpret_cast<const char*>(&patch), sizeof patch);
    inputs.append(reinterpret_cast<const char*>(cover.data()), cover.size());
    initKernel.Set("_Cover", std::make_shared<Texture>(TextureShape{side, side, TextureFormat::R8}, cover));
}

void Meadow::PlantTile(Vec2 corner, int set) {
    constexpr int kProbes = 4;
    constexpr float kHeadroom = 3;
    const TerrainData& land = *terrain_->land;
    float density = 0, top = -kInfinity;
    for (int i = 0; i < kProbes * kProbes; ++i) {
        // Dividing by 3 puts the outer probes on the tile's edges: 12 m are probed at 0, 4, 8 and
        // 12.
        const Vec2 place = corner + Vec2(i % kProbes, i / kProbes) * tileSize / (kProbes - 1.0f);
        top = std::max(top, land.HeightAt(place));
        for (const auto& [layer, most] : sets[set])
            density = std::max(density, most * land.LayerWeightAt(place, layer));
    }
    // The count follows the densest probe: 0.5 to the square metre on a 10 m tile makes 50.
    const int count = RoundToInt(density * tileSize * tileSize);
    if (count == 0) return;

    SceneObject& tile = SceneObject::Create("Tile", &Object());
    // The area casts its rays downwards from this height, so the tile has to stand above its
    // ground; the headroom allows for rises between the probes.
    tile.SetPosition({corner.x, top + kHeadroom, corner.y});
    tile.AddComponent<IndirectInstance>([&](IndirectInstance& area) {
        area.index = set;
        area.count = count;
        area.sizex = area.sizey = samples;
        area.heightsize = Vec2(tileSize);
        area.ground = LayerMask::Of(terrain_->Object().layer);
    });
}

void Meadow::OnFrame() {
    if (!terrain_) return;
    // The terrain makes its map of the sunlight only when it is first drawn.
    // The culling kernel looks the ground up for each tuft that it lists.
    const PropertyBlock& ground = terrain_->Properties();
    ComputeShader& culling = *Require<InstancedIndirectRenderer>().cullingComputeShader;
    for (PropertyId map : {PropertyId("_Colors"), PropertyId("_Sunlight")}) culling.Set(map, ground.GetTexture(map));
    culling.Set("_MapPatch", ground.GetVector("_MapPatch"));
}

}  // namespace vq
