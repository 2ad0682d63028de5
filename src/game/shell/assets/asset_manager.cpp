/*
 * Fills three registries when a scene starts and answers static calls from them, so callers need
 * no component at hand. A sound request finds its set by name, takes one clip from it, puts a
 * source for that clip on a temporary object, and adjusts the source before it starts. `PlayClip`
 * joins this path later, since its caller already has the clip.
 */
#include "game/shell/assets/asset_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"

namespace vq {
namespace {

constexpr float kFullVolumeDistance = 10;

/// The first entry of a name wins.
template <class Entry>
void Refill(TextMap<Entry>& registry, const std::vector<Entry>& entries) {
    registry.clear();
    for (const Entry& entry : entries) {
        if (!registry.Contains(entry.name)) registry[entry.name] = entry;
    }
}

AudioSource& MakeOneShot(const std::shared_ptr<AudioClip>& clip, Vec3 position) {
    SceneObject& object = SceneObject::Create("One Shoot");
    object.SetPosition(position);
    // The clip's length sets the object's lifetime, so `clip` must not be null here.
    Destroy(&object, clip->Length());
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    return source;
}

SceneObject* Play(AudioSource& source) {
    source.Play();
    return &source.Object();
}

}  // namespace

void AssetManager::OnSceneStart() {
    // The templates are moved out of the component, which leaves `assets` empty, while `materials`
    // and `audioclips` keep their entries.
    Refill(dic, std::exchange(assets, {}));
    Refill(mats, materials);
    Refill(clips, audioclips);
}

SceneObject* AssetManager::createAsset(std::string_view name, Vec3 position) {
    const Asset* asset = dic.Find(name);
    // An entry without a template gives null, just like an unknown name.
    return asset && asset->original ? &Instantiate(*asset->original, position, kIdentity) : nullptr;
}

std::shared_ptr<Material> AssetManager::getMaterial(std::string_view name, Vec3) {
    return mats.ValueOr(name, {}).material;
}

AudioSource* AssetManager::PrepareSound(std::string_view name, Vec3 position, bool ignorepause, float spatialBlend,
                                        float volume) {
    AssetAudio* set = clips.Find(name);
    if (!set || set->sounds.empty()) return nullptr;
    // The count goes up after use and wraps by the size: three clips play as 0, 1, 2, 0. It lives
    // in the registry's copy of the set, so it carries on from call to call.
    const auto& clip =
        set->isContinious ? set->sounds[set->index++ % set->sounds.size()] : Random::Shared().Pick(set->sounds);
    AudioSource& source = MakeOneShot(clip, position);
    source.ignorePause = ignorepause;
    source.spatialBlend = spatialBlend;
    source.volume = volume;
    return &source;
}

SceneObject* AssetManager::playSound(std::string_view name, Vec3 position, bool ignorepause, float spatialBlend,
                                     float volume) {
    AudioSource* source = PrepareSound(name, position, ignorepause, spatialBlend, volume);
    if (!source) return nullptr;
    source->minDistance = kFullVolumeDistance;
    return Play(*source);
}

SceneObject* AssetManager::playSound2(std::string_view name, Vec3 position, bool ignorepause, float spatialBlend,
                                      float volume) {
    AudioSource* source = PrepareSound(name, position, ignorepause, spatialBlend, volume);
    if (!source) return nullptr;
    source->dopplerLevel = 0;
    return Play(*source);
}

SceneObject* AssetManager::PlayClip(const std::shared_ptr<AudioClip>& clip, Vec3 position, float pitch) {
    if (!clip) return nullptr;
    AudioSource& source = MakeOneShot(clip, position);
    source.pitch = pitch;
    source.spatialBlend = 1;
    source.minDistance = kFullVolumeDistance;
    return Play(source);
}

}  // namespace vq
