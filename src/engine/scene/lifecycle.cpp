/*
 * Moves components through creation, enabling, scene start, frame phases and destruction. Changes
 * to objects are first spread down the tree, then the affected components are settled against the
 * state they should have. Scene starts, removals and destruction are queued: `Run` starts what is
 * pending before each phase, and `Sweep` deletes what is due. Since callbacks can change the same
 * queues and lists, loops here use indices, fixed counts or lists that were swapped out first.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/guard.h"
#include "engine/scene/running_routine.h"

namespace vq {
namespace {

struct Doomed {
    Ref<SceneObject> object;
    double time;
};

// Indexed by `Phase`, so the order must match that enum.
constexpr std::array kSteps{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAfterFrame};

/// A component that leaves a phase leaves a null behind, which the next run closes up.
std::array<std::vector<Component*>, kPhaseCount> phases;
// Can hold a component twice if it was disabled and enabled again before its start; the stage
// check in `StartPending` skips the second entry.
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Component>> removedComponents;
std::vector<Doomed> doomedObjects;

}  // namespace

void Lifecycle::Call(Component& component, void (Component::*step)()) {
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        Guard::Report(fmt::format("{} on '{}'", component.type_->Name(), component.object_->FullName()), error.what());
    }
}

// Updates `active_` from the top down and collects the components of each object that changed. It
// stops at an unchanged object, because its children see the same parent state as before.
void Lifecycle::Spread(SceneObject& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf_ && !object.dying_ && object.parent_->active_;
    if (active == object.active_) return;
    object.active_ = active;
    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
    for (SceneObject* child : object.children_) Spread(*child, affected);
}

void Lifecycle::Settle(SceneObject& object) {
    std::vector<Component*> affected;
    Spread(object, affected);
    if (object.active_) return WakeAll(affected);
    // Routines of the whole subtree stop before the first `OnDisable` runs.
    for (Component* component : affected) component->StopAllRoutines();
    for (Component* component : affected) Settle(*component);
}

void Lifecycle::Open(SceneObject& stage) {
    SceneObject& world = SceneObject::World();
    std::vector<Component*> affected;
    // Empties the stage's list first, then attaches and spreads each tree. Nothing wakes until all
    // of them are in the world, so callbacks see the complete set.
    for (SceneObject* top : std::exchange(stage.children_, {})) {
        top->parent_ = &world;
        world.children_.push_back(top);
        Spread(*top, affected);
    }
    WakeAll(affected);
}

// Works in two waves: components with an order up to `kPlatformOrder` are created and enabled
// before the rest are created. Within a wave every `OnCreate` comes before the first `OnEnable`.
// The stable sort keeps tree order among equals.
void Lifecycle::WakeAll(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->type_->creationOrder; };
    std::ranges::stable_sort(components, {}, order);
    const auto others = std::ranges::upper_bound(components, kPlatformOrder, {}, order);
    for (const auto wave : {std::span(components.begin(), others), std::span(others, components.end())}) {
        for (Component* component : wave) Create(*component);
        for (Component* component : wave) Settle(*component);
    }
}

void Lifecycle::Wake(Component& component) {
    Create(component);
    Settle(component);
}

void Lifecycle::Create(Component& component) {
    if (component.stage_ != Component::Stage::Dormant || !component.object_->active_ || component.removed_) return;
    // Marks the call as under way, so a nested `Create` returns at the check above.
    component.stage_ = Component::Stage::Creating;
    Call(component, &Component::OnCreate);
    component.stage_ = Component::Stage::Created;
}

// Compares the state the component should have with the one it has, so repeated calls do nothing
// and `OnEnable` and `OnDisable` alternate.
void Lifecycle::Settle(Component& component) {
    const bool running = component.enabled_ && component.object_->active_ && !component.removed_ &&
                         component.stage_ >= Component::Stage::Created;
    if (running == component.running_) return;
    // Set before the callback, so that a nested change is compared with the new state.
    component.running_ = running;
    if (!running) {
        LeavePhases(component);
        component.subscriptions_.EndLifetime();
        component.showing_.EndLifetime();
    } else if (component.stage_ == Component::Stage::Started) {
        JoinPhases(component);
    } else {
        awaitingStart.push_back(&component);
    }
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::JoinPhases(Component& component) {
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (!component.type_->hasPhase[phase]) continue;
        component.phaseSlots_[phase] = int(phases[phase].size());
        phases[phase].push_back(&component);
    }
}

void Lifecycle::LeavePhases(Component& component) {
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        // Leaves a null instead of erasing, which keeps the other slots valid while `Run` walks
        // the list.
        if (const int slot = std::exchange(component.phaseSlots_[phase], -1); slot >= 0) phases[phase][slot] = nullptr;
    }
}

void Lifecycle::StartPending() {
    // `OnSceneStart` can enable further components; the size is read on each turn, so they start
    // in this pass too.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i];
        if (!component || !component->running_ || component->stage_ != Component::Stage::Created) continue;
        if (component->object_->IsDoomed()) continue;
        component->stage_ = Component::Stage::Started;
        // Joins before the callback, so that a component which disables itself in `OnSceneStart`
        // has slots to leave.
        JoinPhases(*component);
        Call(*component, &Component::OnSceneStart);
    }
    awaitingStart.clear();
}

void Lifecycle::Run(Phase which) {
    StartPending();
    const auto phase = size_t(which);
    std::vector<Component*>& members = phases[phase];
    if (std::erase(members, nullptr) > 0) {
        // Closing the gaps moves members, so slots are renumbered: in {A, null, B}, B goes from 2
        // to 1. With a stale slot, `LeavePhases` would clear the wrong entry.
        for (size_t slot = 0; slot < members.size(); ++slot) members[slot]->phaseSlots_[phase] = int(slot);
    }
    // The count is fixed up front, so a component that joins during the phase waits for the next
    // run.
    for (size_t slot = 0, count = members.size(); slot < count; ++slot) {
        if (members[slot]) Call(*members[slot], kSteps[phase]);
    }
}

void Lifecycle::Doom(SceneObject& object, float delay) {
    // Only an immediate doom marks the object now. With a delay of 2 at time 10, it is listed for
    // time 12 and stays unmarked until then.
    object.doomed_ |= delay <= 0;
    doomedObjects.push_back({&object, delay > 0 ? Time::Now() + delay : 0});
}

void Lifecycle::Remove(Component& component) {
    // The flag lets a component into the removal list only once, and makes `Settle` below disable
    // it.
    if (std::exchange(component.removed_, true)) return;
    component.StopAllRoutines();
    removedComponents.push_back(&component);
    Settle(component);
}

// Calls `OnDestroy` at most once, and not for a component that was never created.
void Lifecycle::Finish(Component& component) {
    const Component::Stage stage = std::exchange(component.stage_, Component::Stage::Destroyed);
    if (stage != Component::Stage::Dormant && stage != Component::Stage::Destroyed) {
        Call(component, &Component::OnDestroy);
    }
}

// Goes in rounds over all objects: mark, disable, finish, then delete. Thus `OnDisable` and
// `OnDestroy` can still reach the other objects of the batch.
void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    for (SceneObject* object : objects) object->doomed_ = true;
    for (SceneObject* object : objects) {
        object->dying_ = true;
        Settle(*object);
    }
    for (SceneObject* object : objects) {
        object->ForEach(Inactive::Include, [](SceneObject& below) {
            for (size_t i = 0; i < below.components_.size(); ++i) Finish(*below.components_[i]);
        });
    }
    // Frees ended routines while the objects they may refer to still exist.
    RunningRoutine::DropEnded();
    for (SceneObject* object : objects) {
        if (!object) continue;  // It went with its parent.
        SceneObject& parent = *object->parent_;
        std::erase(parent.children_, object);
        delete object;
        parent.Notify(&Component::OnChildrenChanged);
    }
}

void Lifecycle::Sweep() {
    RunningRoutine::DropEnded();
    // Destruction can doom more.
    for (;;) {
        // Swapped out, so that removals made by the callbacks below land in a fresh list for the
        // next turn.
        const std::vector<Ref<Component>> components = std::exchange(removedComponents, {});
        std::vector<Ref<SceneObject>> objects;
        // Drops entries whose object is already gone, keeps those not yet due and collects the
        // rest. An object doomed twice is collected twice, but its second `Ref` is null by the
        // time `DestroyNow` reaches it.
        std::erase_if(doomedObjects, [&](const Doomed& doomed) {
            if (doomed.object && doomed.time > Time::Now()) return false;
            if (doomed.object) objects.push_back(doomed.object);
            return true;
        });
        if (components.empty() && objects.empty()) return;
        for (Component* component : components) {
            if (!component) continue;
            Finish(*component);
            std::erase(component->object_->components_, component);
            delete component;
        }
        DestroyNow(objects);
    }
}

void Lifecycle::Clear(SceneObject& root, bool spareKept) {
    // Repeats because destruction callbacks can add new children to `root`.
    for (;;) {
        Sweep();
        std::vector<Ref<SceneObject>> tops;
        for (SceneObject* top : root.children_) {
            if (!(spareKept && top->kept_)) tops.push_back(top);
        }
        if (tops.empty()) return;
        DestroyNow(tops);
    }
}

}  // namespace vq
