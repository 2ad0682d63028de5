#pragma once

#include "base/error.h"
#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

template <class T>
struct BaseLinkedAsset {
    std::string ID;
    T Asset;
    RECORD(BaseLinkedAsset, ID, Asset);
};

/// Content that goes with a catalogue item, by the item's id.
template <class T>
struct LinkedData : ExternalData {
    std::vector<BaseLinkedAsset<T>> AssetList;
    RECORD(LinkedData, AssetList);

    /// Null when there is none.
    T GetLinkedData(std::string_view id) const { return Lookup(AssetList, id, &BaseLinkedAsset<T>::Asset); }
};

struct LinkedPrefabData : LinkedData<Ref<SceneObject>> {
    static constexpr std::string_view ResourcePath = "LinkedPrefabData";
    RECORD(LinkedPrefabData);
};

struct LinkedScriptableData : LinkedData<std::shared_ptr<Asset>> {
    static constexpr std::string_view ResourcePath = "LinkedScriptableData";
    RECORD(LinkedScriptableData);

    /// Null when there is none. Throws `InputError` when it is of another class.
    template <class T>
    std::shared_ptr<T> GetScriptableData(std::string_view id) const {
        const std::shared_ptr<Asset> linked = GetLinkedData(id);
        auto typed = std::dynamic_pointer_cast<T>(linked);
        if (linked && !typed) throw InputError("the asset linked to '{}' is of another kind than was asked for", id);
        return typed;
    }
};

}  // namespace vq
