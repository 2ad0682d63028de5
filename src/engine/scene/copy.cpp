/*
 * Copies an object tree in two passes, then moves it to its parent. The first pass builds objects
 * and components and records the counterpart of each; the second copies field values and points
 * references within the tree at the copy. All this happens backstage, so the copy is complete
 * before `SetParent` moves it.
 */
#include "engine/scene/component.h"

namespace vq {
namespace {

class TreeCopier {
public:
    /// The copy stands backstage, where nothing runs.
    SceneObject& Copy(const SceneObject& original) {
        SceneObject& copy = CopyStructure(original, SceneObject::Backstage());
        // Fields wait until the whole structure stands, because a reference may lead to an object
        // later in the tree, whose twin must be known by then.
        for (const auto& [from, to] : components_) CopyFields(*from, *to);
        return copy;
    }

private:
    SceneObject& CopyStructure(const SceneObject& original, SceneObject& parent) {
        SceneObject& copy = SceneObject::Create(original.name, &parent);
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPose(original.LocalPosition(), original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        redirection_.Add(original, copy);
        for (Component* component : original.GetComponents<Component>()) {
            Component& twin = copy.AddComponent(component->GetType());
            redirection_.Add(*component, twin);
            components_.emplace_back(component, &twin);
        }
        for (const SceneObject* child : original.Children()) CopyStructure(*child, copy);
        return copy;
    }

    void CopyFields(Component& from, Component& to) {
        const ComponentType& type = from.GetType();
        char* const source = static_cast<char*>(type.record(from));
        char* const target = static_cast<char*>(type.record(to));
        ForEachField(type.fields(), target, [&](const Field& field, char* member) {
            // A member has the same offset in both records: one 16 bytes into `target` is read 16
            // bytes into `source`. The assigned value still refers to the original tree until
            // `Apply` redirects it.
            field.type().assign(member, source + (member - target));
            redirection_.Apply(field.type(), member);
        });
    }

    Redirection redirection_;
    std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

// Null is never a key, since `Add` takes references, so null comes back as null.
Tracked* Redirection::Follow(Tracked* original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? original : found->second;
}

// Descends through containers and nested fields to the leaves that hold references.
void Redirection::Apply(const Type& type, void* value) const {
    if (type.leaf.redirect) {
        type.leaf.redirect(value, *this);
    } else if (const Type::Container& container = type.container; container.element) {
        for (size_t i = 0; i < container.size(value); ++i) Apply(container.element(), container.at(value, i));
    } else {
        ForEachField(type, value, [&](const Field& field, void* member) { Apply(field.type(), member); });
    }
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = TreeCopier().Copy(original);
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& copy = TreeCopier().Copy(original);
    if (parent) {
        // Converts the world pose to the parent's space, so that `Keep::LocalPose` can carry it
        // through the move unchanged.
        copy.SetLocalPose(parent->PointToLocal(position), Inverse(parent->Rotation()) * rotation);
    } else {
        copy.SetLocalPose(position, rotation);
    }
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

}  // namespace vq
