#pragma once

#include <map>
#include <typeindex>

#include "engine/content/asset.h"

namespace vq {

/// Base of the meta-game's configuration assets. Each class has one instance for the process, defined in the file of
/// content/assets that its static `ResourcePath` names.
class QuobScriptable : public Asset {
public:
    /// Loaded on first request, and kept. Throws `InputError` when the content lacks it, and keeps nothing, so that a
    /// later request tries again.
    template <std::derived_from<QuobScriptable> T>
    static T& Get() {
        auto& kept = Scribtables();
        auto found = kept.find(typeid(T));
        if (found == kept.end()) found = kept.emplace(typeid(T), Load<T>()).first;
        return static_cast<T&>(*found->second);
    }
    template <class T>
    static std::shared_ptr<T> Load() {
        return LoadAsset<T>(T::ResourcePath);
    }
    /// Lets go of every loaded asset, whose templates and pictures belong to the engine that loaded them: for a test
    /// that ends one game and starts another in the same process. Call it while that engine still runs.
    static void ForgetAll() { Scribtables().clear(); }

    /// One-time set-up, once the fields are filled.
    virtual void Initialize() {}
    void OnLoaded() final { Initialize(); }

private:
    /// Never destroyed: at exit, the pictures in them would outlive the graphics context.
    static std::map<std::type_index, std::shared_ptr<QuobScriptable>>& Scribtables() {
        static auto& kept = *new std::map<std::type_index, std::shared_ptr<QuobScriptable>>;
        return kept;
    }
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
