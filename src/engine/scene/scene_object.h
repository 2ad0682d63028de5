#pragma once

#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/ref.h"
#include "engine/math/rotation.h"
#include "engine/scene/layers.h"

namespace vq {

class Component;
struct ComponentType;
template <class T>
const ComponentType& ComponentTypeOf();

/// Whether a search looks into objects that are switched off.
enum class Inactive { Skip, Include };
/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a transform, children and components. Include "engine/scene/component.h" to use it.
///
/// Objects are freed only at a frame's end, so a plain pointer is good within a callback. One that is kept is a `Ref`.
class SceneObject : public Tracked {
public:
    /// An empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The hidden parent of the scene's top objects, from which searches of the whole scene start.
    static SceneObject& World();
    /// The hidden parent of templates and of trees being built. Nothing below it runs.
    static SceneObject& Backstage();

    SceneObject(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    Layer layer;

    /// Never given to another object of this process.
    int Id() const { return id_; }
    /// The names from the top object down to this one, joined by "/".
    std::string FullName() const;

    /// Its own switch, and whether it and everything above it is switched on.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActive() const { return active_; }
    /// Creation, enabling and disabling below it have run when this returns.
    void SetActive(bool active);
    /// Whether it will be destroyed at the frame's end, by itself or with a parent.
    bool IsDoomed() const;
    /// Lets the top object that holds this one survive scene loads.
    void KeepAcrossScenes() { Root().kept_ = true; }

    /// Null for a top object.
    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    SceneObject& Root();
    /// True for `other` itself too.
    bool IsWithin(const SceneObject& other) const;
    /// Makes it the last child of `parent`, or a top object for null.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Follows "Child/Grandchild", active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// The first of that name below it, depth first.
    SceneObject* FindDescendant(std::string_view name, Inactive inactive = Inactive::Include) const;

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Mat4& LocalToWorld() const {
        if (poseIsStale_) RefreshPose();
        return localToWorld_;
    }
    /// Finite even where a scale is zero.
    Mat4 WorldToLocal() const;
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const {
        if (poseIsStale_) RefreshPose();
        return rotation_;
    }
    /// The product of the scales from the top down, which is exact unless a stretched parent has a turned child.
    Vec3 Scale() const { return parent_ ? parent_->Scale() * localScale_ : localScale_; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position) { SetLocalPosition(parent_->PointToLocal(position)); }
    void SetRotation(Quat rotation) { SetLocalRotation(glm::normalize(Inverse(parent_->Rotation()) * rotation)); }
    void SetPose(Vec3 position, Quat rotation);
    /// Turns it about its own axes.
    void Rotate(Quat by) { SetLocalRotation(glm::normalize(localRotation_ * by)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 PointToWorld(Vec3 point) const { return TransformPoint(LocalToWorld(), point); }
    Vec3 PointToLocal(Vec3 point) const { return parent_ ? TransformPoint(WorldToLocal(), point) : point; }
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// On an active object the component is created and enabled before this returns; `configure` runs before that.
    template <class T, class Configure = void (*)(T&)>
    T& AddComponent(Configure configure = [](T&) {}) {
        T& component = static_cast<T&>(Attach(ComponentTypeOf<T>()));
        configure(component);
        Wake(component);
        return component;
    }
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    const std::vector<Component*>& Components() const { return components_; }
    /// The first that is a `T`, which may be a base class or an interface; null when there is none.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// As `GetComponent`, for one that content must provide: throws `InputError` naming the object.
    template <class T>
    T& Require() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// These three start with the object itself, whether or not it is active.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        FindFirst(inactive, [&](const SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        ForEach(inactive, [&](const SceneObject& object) { object.AppendComponents(all); });
        return all;
    }
    template <class T>
    T* GetInParents() const {
        T* found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// Walks this object and those below it depth first, up to the first that passes `test`.
    template <class Test>
    SceneObject* FindFirst(Inactive inactive, Test&& test) const {
        auto& self = const_cast<SceneObject&>(*this);
        if (test(self)) return &self;
        for (size_t i = 0; i < children_.size(); ++i) {
            if (inactive == Inactive::Skip && !children_[i]->activeSelf_) continue;
            if (SceneObject* found = children_[i]->FindFirst(inactive, test)) return found;
        }
        return nullptr;
    }
    template <class Visit>
    void ForEach(Inactive inactive, Visit&& visit) const {
        FindFirst(inactive, [&](SceneObject& object) { return visit(object), false; });
    }

    /// Calls the argumentless operation of that name on each of its components that has one.
    void Send(std::string_view operation);

private:
    friend class Lifecycle;

    SceneObject(std::string name, SceneObject* parent);
    ~SceneObject();

    Component& Attach(const ComponentType& type);
    static void Wake(Component& component);
    template <class T>
    void AppendComponents(std::vector<T*>& all) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Notify(void (Component::*notice)());
    void RefreshPose() const;
    void InvalidatePose();

    Vec3 localPosition_{0};
    Quat localRotation_ = kIdentity;
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable Quat rotation_ = kIdentity;
    mutable bool poseIsStale_ = true;  ///< Then so is every pose below it.
    bool hasMoveWatchers_ = false;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool kept_ = false;
    int id_;
    SceneObject* parent_;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;
};

/// Destroys the object and all below it at the end of this frame, or of the first one `delay` game seconds from now.
/// Null is ignored.
void Destroy(SceneObject* object, float delay = 0);

/// Copies a live object or a template, with its local pose and its switch. References and event bindings that point
/// inside the original point inside the copy. An active copy has been created and enabled when this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, placed in the world before anything in it runs.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

/// Searches of the whole scene, in the order of its tree.
inline SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip) {
    return SceneObject::World().FindDescendant(name, inactive);
}
SceneObject* FindTagged(std::string_view tag, Inactive inactive = Inactive::Skip);
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    return SceneObject::World().GetInChildren<T>(inactive);
}
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    return SceneObject::World().GetAllInChildren<T>(inactive);
}

}  // namespace vq
