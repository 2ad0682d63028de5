#pragma once

#include <array>

#include "base/event.h"
#include "base/fields.h"
#include "engine/scene/operation.h"
#include "engine/scene/references.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

/// A component's field list: what content can set and what a copy inherits. See `RECORD`.
#define COMPONENT(...) RECORD(__VA_ARGS__)

namespace vq {

class Collider;
struct Collision;

/// The steps that recur. Each visits only the components that override it.
enum class Phase { PhysicsStep, Frame, AfterFrame };
inline constexpr size_t kPhaseCount = 3;

/// The `kCreationOrder` of what must be working before any other component is created: colliders, cameras, widgets.
/// Those at or below it are created and enabled first.
inline constexpr int kPlatformOrder = -1000;

/// A piece of behaviour or data on a `SceneObject`.
///
/// Constructors only set defaults: fields are filled in after them, and templates hold components that never run.
class Component : public Tracked {
public:
    /// Hide it in a derived class to be created before (lower) or after the others of a scene or tree.
    static constexpr int kCreationOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    const ComponentType& GetType() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: true from `OnEnable` up to `OnDisable`.
    bool IsRunning() const { return running_; }

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetInChildren<T>(inactive);
    }
    template <class T>
    T* GetInParents() const {
        return object_->GetInParents<T>();
    }
    template <class T>
    T& Require() const {
        return object_->Require<T>();
    }

    /// Runs `routine` up to its first wait. It ends for good when the object is switched off or this component is
    /// destroyed, though not when it is merely disabled. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines_.EndLifetime(); }
    /// Routines that call `action` after `seconds` of game time, and again and again.
    RoutineHandle After(float seconds, std::function<void()> action);
    RoutineHandle Every(float interval, float firstDelay, std::function<void()> action);

    /// Subscribes a lambda or member function until this component is next disabled: call it in `OnEnable`. For a
    /// subscription that lasts as long as the component, use `event.Add(this, handler)`.
    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function handler) {
        event.Add(subscriptions_.GetLifetime(), std::move(handler));
    }
    template <class... Args, class Self, class Signature>
    void Listen(Event<Args...>& event, Signature Self::*handler) {
        Listen(event, std::bind_front(handler, static_cast<Self*>(this)));
    }

    /// Ends when the component is next disabled, or when `ShowAnew` is called: what is tied to it belongs to what the
    /// component shows now, as the answers to a window's requests do.
    Lifetime Showing() const { return showing_.GetLifetime(); }
    /// For a component that goes on to show something else: cuts the ties to `Showing` made so far.
    void ShowAnew() { showing_.EndLifetime(); }

    /// Once, when the object first becomes active, enabled or not. All of a tree is created before any of it is
    /// enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before any recurring step.
    virtual void OnSceneStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

    /// The object's world pose has changed. Only take note: the next notice comes after the pose has been read again.
    virtual void OnMoved() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, changed places, or was switched on or off.
    virtual void OnChildrenChanged() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    COMPONENT(Component, enabled_);
    OPERATIONS(SetEnabled);

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum class Stage : uint8_t { Dormant, Creating, Created, Started, Destroyed };

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    Tracked routines_;
    Tracked subscriptions_;
    Tracked showing_;
    std::array<int, kPhaseCount> phaseSlots_{-1, -1, -1};
    Stage stage_ = Stage::Dormant;
    bool enabled_ = true;
    bool running_ = false;
    bool removed_ = false;
};

/// Disables the component now and destroys it at the frame's end. Null is ignored.
void Destroy(Component* component);

/// What the engine knows of one class of component.
struct ComponentType {
    TypeGetter fields;
    const ComponentType& (*base)();  ///< Null for `Component` itself.
    std::span<const Operation> operations;
    Component* (*make)();                   ///< Null for an abstract class.
    void* (*record)(Component& component);  ///< The address that `fields` describes.
    int creationOrder;
    std::array<bool, kPhaseCount> hasPhase;
    bool watchesMoves;

    std::string_view Name() const { return fields().record.name; }
    /// Its own or a base's; null when there is none of that name.
    const Operation* FindOperation(std::string_view name) const;
};

// An override gives the member pointer another class, or makes it private. Either way the test fails.
#define VQ_OVERRIDES(T, step)                                \
    !requires {                                              \
        { &T::step } -> std::same_as<void (Component::*)()>; \
    }

template <class T>
const ComponentType& ComponentTypeOf() {
    static constexpr ComponentType kType = [] {
        ComponentType type{
            .fields = &TypeOf<T>,
            .operations = kOperationsOf<T>,
            .record = [](Component& component) -> void* { return static_cast<T*>(&component); },
            .creationOrder = T::kCreationOrder,
            .hasPhase = {VQ_OVERRIDES(T, OnPhysicsStep), VQ_OVERRIDES(T, OnFrame), VQ_OVERRIDES(T, OnAfterFrame)},
            .watchesMoves = VQ_OVERRIDES(T, OnMoved)};
        if constexpr (!std::is_same_v<T, Component>) type.base = &ComponentTypeOf<typename Describe<T>::Base>;
        if constexpr (std::is_default_constructible_v<T>) type.make = []() -> Component* { return new T(); };
        return type;
    }();
    return kType;
}

#undef VQ_OVERRIDES

template <class T>
T* SceneObject::GetComponent() const {
    for (Component* component : components_) {
        if (T* found = dynamic_cast<T*>(component); found && !component->removed_) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> all;
    AppendComponents(all);
    return all;
}

template <class T>
void SceneObject::AppendComponents(std::vector<T*>& all) const {
    for (Component* component : components_) {
        if (T* found = dynamic_cast<T*>(component); found && !component->removed_) all.push_back(found);
    }
}

/// Copies the component's object, and gives the copy of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return Instantiate(original.Object(), parent).template Require<T>();
}

}  // namespace vq
