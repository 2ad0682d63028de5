#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vq {

class AudioSource;
class Material;

/// Templates, materials and sounds by name. Each scene's component replaces the whole registry when the scene starts.
/// A name that is not registered gives null, and no sound.
class AssetManager : public Component {
public:
    struct Asset {
        std::string name;
        Ref<SceneObject> original;
        bool pool = false;  ///< For whoever spawns it; the registry does not pool.
        RECORD(Asset, name, (original, "template"), pool);
    };
    struct AssetMaterial {
        std::string name;
        std::shared_ptr<Material> material;
        RECORD(AssetMaterial, name, material);
    };
    struct AssetAudio {
        std::string name;
        bool isContinious = false;  ///< The clips play in turn, and not at random.
        std::vector<std::shared_ptr<AudioClip>> sounds;
        int index = 0;  ///< Counts the turns.
        RECORD(AssetAudio, name, isContinious, sounds);
    };

    std::vector<Asset> assets;
    std::vector<AssetMaterial> materials;
    std::vector<AssetAudio> audioclips;
    COMPONENT(AssetManager, assets, materials, audioclips);

    static SceneObject* createAsset(std::string_view name, Vec3 position);
    static std::shared_ptr<Material> getMaterial(std::string_view name, Vec3 position = {});

    /// These play once, from an object that goes when its clip has ended. `spatialBlend` runs from 0 (flat) to 1.
    /// This one is at full volume within 10 m.
    static SceneObject* playSound(std::string_view name, Vec3 position, bool ignorepause, float spatialBlend,
                                  float volume);
    /// This one keeps its pitch however fast the listener moves.
    static SceneObject* playSound2(std::string_view name, Vec3 position, bool ignorepause, float spatialBlend,
                                   float volume);
    /// A negative pitch plays the clip backward.
    static SceneObject* PlayClip(const std::shared_ptr<AudioClip>& clip, Vec3 position, float pitch);

private:
    void OnSceneStart() override;

    static AudioSource* PrepareSound(std::string_view name, Vec3 position, bool ignorepause, float spatialBlend,
                                     float volume);

    static inline TextMap<Asset> dic;
    static inline TextMap<AssetMaterial> mats;
    static inline TextMap<AssetAudio> clips;
};

}  // namespace vq
