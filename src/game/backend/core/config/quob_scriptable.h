#pragma once

#include "engine/content/asset.h"

namespace vq {

/// Base of the meta-game's configuration assets. Each class has one instance, defined in the file of content/assets
/// that its static `ResourcePath` names.
class QuobScriptable : public Asset {
public:
    /// Loaded on first request, and kept. Throws `InputError` when the content lacks it.
    template <std::derived_from<QuobScriptable> T>
    static T& Get() {
        // Never released: at exit, the pictures in it would outlive the graphics context.
        static auto& asset = *new std::shared_ptr<T>(Load<T>());
        return *asset;
    }
    template <class T>
    static std::shared_ptr<T> Load() {
        return LoadAsset<T>(T::ResourcePath);
    }

    /// One-time set-up, once the fields are filled.
    virtual void Initialize() {}
    void OnLoaded() final { Initialize(); }
};

/// Base of the assets that belong to this game rather than to the meta-game's framework.
class ExternalData : public QuobScriptable {
public:
    /// Where an editor of the configuration keeps them.
    static constexpr std::string_view EditorPath = "Assets/Quob_External/Resources";
    template <class T>
    static std::string EditorAssetName() {
        return std::string(T::kRecordName) + ".asset";
    }

protected:
    /// The `value` of the first row with that `ID`. Null for the empty id, and when there is none.
    template <class Row, class Value>
    static Value Lookup(const std::vector<Row>& rows, std::string_view id, Value Row::*value) {
        const auto row = std::ranges::find(rows, id, &Row::ID);
        return id.empty() || row == rows.end() ? nullptr : (*row).*value;
    }
};

}  // namespace vq
