#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace vq {

/// Base of what content shares between objects: meshes, materials, sounds, configuration. A field holds one as a
/// `std::shared_ptr`, which content fills with a path below content/assets or with a definition in place.
///
/// A class with `static std::shared_ptr<T> Named(std::string_view)` is asked first for each path, and answers null
/// for one that is not its own: that is how shaders come from files of their own kind.
class Asset {
public:
    virtual ~Asset() = default;
    /// Runs once content has filled in the fields. May throw `InputError`.
    virtual void OnLoaded() {}

    /// The path that it was first loaded by; empty for one defined in place or made by code.
    std::string assetPath;
};

/// The loaded assets. Each is made once and shared.
class Assets {
public:
    static bool Exists(std::string_view path);
    /// Null when nothing has that path. Throws `InputError` for a broken definition.
    static std::shared_ptr<Asset> Find(std::string_view path);
    /// A path or a definition. A definition may leave its kind out when that is `usualKind`.
    static std::shared_ptr<Asset> Read(const Json& source, std::string_view usualKind);
    /// Every path below content/assets.
    static std::vector<std::string> AllPaths();
    /// Frees those that nothing else holds.
    static void DropUnused();

    [[noreturn]] static void ThrowUnusable(std::string_view path);
};

/// Null when there is no asset of that path and class.
template <class T>
std::shared_ptr<T> FindAsset(std::string_view path) {
    if constexpr (requires { T::Named(path); }) {
        if (auto named = T::Named(path)) return std::dynamic_pointer_cast<T>(named);
    }
    return std::dynamic_pointer_cast<T>(Assets::Find(path));
}

/// For an asset that must be there: throws `InputError`.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    std::shared_ptr<T> asset = FindAsset<T>(path);
    if (!asset) Assets::ThrowUnusable(path);
    return asset;
}

template <class T>
void ReadAsset(std::shared_ptr<T>& value, const Json& source, Reader&) {
    static_assert(std::is_base_of_v<Asset, std::remove_const_t<T>>, "a shared field is an asset");
    value = nullptr;
    if (source.IsNull()) return;
    if (source.IsText()) {
        value = FindAsset<std::remove_const_t<T>>(source.AsText());
        if (!value) source.Fail("'" + source.AsText() + "' is no asset of the kind that this field holds");
        return;
    }
    std::string_view usualKind;
    if constexpr (Described<T>) usualKind = T::kRecordName;
    value = std::dynamic_pointer_cast<T>(Assets::Read(source, usualKind));
    if (!value) source.Fail("this defines another kind of asset than the field holds");
}

template <class T>
struct Describe<std::shared_ptr<T>> : DescribeLeaf<std::shared_ptr<T>, ReadAsset<T>> {};

}  // namespace vq
