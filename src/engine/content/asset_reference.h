#pragma once

#include "engine/content/asset.h"
#include "engine/scene/guard.h"
#include "engine/scene/time.h"

namespace vq {

/// Names an asset that is not loaded with its scene, but on request and a frame later, and can be let go again.
template <class T>
class AssetReference {
public:
    std::string path;

    void BeginLoad() {
        if (!IsRequested()) readyFrame_ = Time::Frame() + 1;
    }
    /// From `BeginLoad` up to `Release`.
    bool IsRequested() const { return readyFrame_ >= 0; }
    bool IsDone() const { return IsRequested() && Time::Frame() >= readyFrame_; }

    /// Null until the load is done, and after a load that failed.
    const std::shared_ptr<T>& Loaded() {
        if (IsDone() && !std::exchange(fetched_, true)) Guard::Run(path, [this] { asset_ = LoadAsset<T>(path); });
        return asset_;
    }

    void Release() { *this = AssetReference(path); }

    AssetReference() = default;
    explicit AssetReference(std::string path) : path(std::move(path)) {}

private:
    std::shared_ptr<T> asset_;
    int readyFrame_ = -1;
    bool fetched_ = false;
};

template <class T>
void ReadAssetReference(AssetReference<T>& value, const Json& source, Reader&) {
    if (!Assets::Exists(source.AsText())) source.Fail("there is no asset '" + source.AsText() + "'");
    value = AssetReference<T>(source.AsText());
}

template <class T>
struct Describe<AssetReference<T>> : DescribeLeaf<AssetReference<T>, ReadAssetReference<T>> {};

}  // namespace vq
