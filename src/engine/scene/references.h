#pragma once

// What field lists know of references: how content names them, and how a copy redirects them.

#include <unordered_map>

#include "base/reader.h"
#include "base/ref.h"
#include "base/type.h"

namespace vq {

class Component;
class SceneObject;

/// The way from each object and component of a tree to its counterpart in a copy.
class Redirection {
public:
    void Add(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }
    /// What lies outside the tree stands for itself.
    Tracked* Follow(Tracked* original) const;
    /// Redirects every reference inside a value.
    void Apply(const Type& type, void* value) const;

private:
    std::unordered_map<const Tracked*, Tracked*> copies_;
};

/// The object that `source` names, seen from the object whose fields `reader` is reading.
SceneObject& ResolveObject(const Json& source, Reader& reader);
/// The first component on that object that passes `test`.
Component& ResolveComponent(const Json& source, Reader& reader, bool (*test)(Component&));

template <class T>
struct Describe<Ref<T>> {
    static constexpr bool kIsObject = std::is_same_v<T, SceneObject>;
    /// A dependent name, so that the casts below are looked at only once `Component` is complete.
    using Node = std::conditional_t<kIsObject, SceneObject, Component>;

    static void Read(void* value, const Json& source, Reader& reader) {
        Ref<T>& ref = *static_cast<Ref<T>*>(value);
        if (source.IsNull()) {
            ref = nullptr;
        } else if constexpr (kIsObject) {
            ref = &ResolveObject(source, reader);
        } else {
            Node& found =
                ResolveComponent(source, reader, [](Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
            ref = dynamic_cast<T*>(&found);
        }
    }

    static void Redirect(void* value, const Redirection& redirection) {
        Ref<T>& ref = *static_cast<Ref<T>*>(value);
        if (ref) ref = dynamic_cast<T*>(static_cast<Node*>(redirection.Follow(dynamic_cast<Node*>(ref.Get()))));
    }

    static constexpr Type Get() { return {.leaf = {.read = &Read, .redirect = &Redirect}}; }
};

}  // namespace vq
