#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/callback.h"
#include "engine/math/color.h"

namespace vq {

class GGUI;

/// What commands are given and value getters give. The default one is no value.
using GUIValue = std::variant<std::monostate, bool, int, float, std::string, Color>;
using GUIArguments = std::span<const GUIValue>;

/// An entry of the registry, shared with every widget that has looked it up.
struct GUIVal {
    using val = Getter<GUIValue>;
    using valwithparam = Callback<GUIArguments>;

    val obj;                             ///< The value getter.
    std::vector<valwithparam> objparam;  ///< The command: handlers that run in this order.

    void SetObj(val getter) { obj = std::move(getter); }
    GUIValue GetValue() const { return obj ? obj() : GUIValue(); }
    void Invoke(GUIArguments arguments) const;
};

/// A typed value getter, which gives nothing once its owner has gone.
template <class T>
using VALVAL = Getter<T>;

template <class T>
struct GUIValt {
    VALVAL<T> obj;
    void SetObj(VALVAL<T> getter) { obj = std::move(getter); }
};

/// Where gameplay and the on-screen controls meet, by key and without knowing each other. A missing key is no error.
class GameGUI {
public:
    /// Cleared when a scene is left; widgets then keep the entries that they hold.
    static inline std::unordered_map<std::string, std::shared_ptr<GUIVal>> values;

    /// Replaces the key's command, also for the widgets that already hold its entry.
    static void RegisterP(const std::string& key, GUIVal::valwithparam command);
    /// Adds to the key's command.
    static void RegisterPAdd(const std::string& key, GUIVal::valwithparam command);
    static void Call(const std::string& key, std::initializer_list<GUIValue> arguments = {});
    /// The value of the key's getter.
    static GUIValue Get(const std::string& key);
    /// The key's entry.
    static std::shared_ptr<GUIVal> GetVal2(const std::string& key);

    template <class T>
    static void Register(const std::string& key, VALVAL<T> getter) {
        valt[key] = std::move(getter);
    }
    /// The key's typed getter, a `VALVAL`; null when there is none.
    static const std::any* GetVal(const std::string& key);

    static void RegisterGGUI(const std::string& key, GGUI* widget);
    static GGUI* GetGGUI(const std::string& key);
    static bool CheckGGUI(const std::string& key) { return GetGGUI(key) != nullptr; }

private:
    static GUIVal& Entry(const std::string& key);

    static inline std::unordered_map<std::string, std::any> valt;
    static inline std::unordered_map<std::string, Ref<GGUI>> gguis;
};

}  // namespace vq
