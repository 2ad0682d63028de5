#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace vq {

/// A way for content to define an asset.
struct AssetKind {
    /// Each layer of fields is read over the one before.
    std::shared_ptr<Asset> (*make)(std::span<const Json* const> layers, Reader& reader);
};

/// The component types and asset kinds that content can name.
class Registry {
public:
    static void Add(const ComponentType& type);
    static void Add(std::string_view name, AssetKind kind);
    static const ComponentType* FindComponentType(std::string_view name);
    static const AssetKind* FindAssetKind(std::string_view name);
};

template <class T>
std::shared_ptr<Asset> MakeAsset(std::span<const Json* const> layers, Reader& reader) {
    const auto record = std::make_shared<T>();
    for (const Json* layer : layers) reader.Read(*record, *layer);
    if constexpr (std::is_base_of_v<Asset, T>) {
        record->OnLoaded();
        return record;
    } else {
        return record->Build();
    }
}

/// Makes each type known under the name in its field list. A type is a component, an asset, or a generator: a record
/// of parameters whose `Build()` gives an asset.
template <class... Types>
void RegisterTypes() {
    const auto add = []<class T>(T*) {
        static_assert(std::is_same_v<typename T::DescribedClass, T>, "the type needs a field list of its own");
        if constexpr (std::is_base_of_v<Component, T>) {
            Registry::Add(ComponentTypeOf<T>());
        } else {
            Registry::Add(T::kRecordName, {&MakeAsset<T>});
        }
    };
    (add(static_cast<Types*>(nullptr)), ...);
}

}  // namespace vq
