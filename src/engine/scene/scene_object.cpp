/*
 * Keeps a tree of objects in which each node frees its children and components when it is itself
 * freed. Changes to the tree settle the links first, then tell the running components concerned,
 * and leave it to Lifecycle to bring components into line with the new state. World and Backstage
 * are the roots: they have no parent, so calls that go through the parent are not for them.
 */
#include "engine/scene/scene_object.h"

#include <cxxabi.h>

#include "base/error.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace vq {

SceneObject::SceneObject(std::string name, SceneObject* parent) : name(std::move(name)), parent_(parent) {
    static int lastId = 0;
    id_ = ++lastId;
    if (!parent) return;
    // The object's own switch starts on, so its state is just its parent's.
    active_ = parent->active_;
    parent->children_.push_back(this);
}

SceneObject::~SceneObject() {
    for (SceneObject* child : children_) delete child;
    // Taken off one by one, so that a destructor that looks around finds no freed neighbour.
    children_.clear();
    while (!components_.empty()) {
        // The last attached goes first, and leaves the list before its destructor runs, as this
        // pointer frees it only at the end of the pass.
        const std::unique_ptr<Component> last(components_.back());
        components_.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name), parent ? parent : &World());
    object->parent_->Notify(&Component::OnChildrenChanged);
    return *object;
}

SceneObject& SceneObject::World() {
    static SceneObject* world = [] {
        auto* root = new SceneObject("", nullptr);
        root->active_ = true;
        return root;
    }();
    return *world;
}

SceneObject& SceneObject::Backstage() {
    static SceneObject* backstage = new SceneObject("", nullptr);
    return *backstage;
}

std::string SceneObject::FullName() const {
    return Parent() ? Parent()->FullName() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    parent_->Notify(&Component::OnChildrenChanged);
    Lifecycle::Settle(*this);
}

bool SceneObject::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent_->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (parent_ && parent_->IsWithin(other));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &World();
    if (parent == parent_) return;
    // A parent from below this object would close a loop, and the walks up the tree would not end.
    VQ_ASSERT(!parent->IsWithin(*this));
    // The world pose is worked out through the parent, so it is read before the link changes.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();

    SceneObject* former = std::exchange(parent_, parent);
    std::erase(former->children_, this);
    parent->children_.push_back(this);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // A world scale of 2 under a parent of 4 leaves 0.5. A parent scale of zero gives no
        // finite quotient, and the local scale stays as it was.
        if (const Vec3 kept = scale / parent->Scale(); IsFinite(kept)) SetLocalScale(kept);
    }

    former->Notify(&Component::OnChildrenChanged);
    parent->Notify(&Component::OnChildrenChanged);
    // Still the state from before the move, since Settle comes after.
    if (active_) ForEach(Inactive::Skip, [](SceneObject& below) { below.Notify(&Component::OnParentChanged); });
    Lifecycle::Settle(*this);
}

int SceneObject::SiblingIndex() const {
    return int(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = parent_->children_;
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts with this object already taken out: moving A to 2 in A, B, C leaves B, C,
    // and A goes in at the end.
    siblings.insert(siblings.begin() + index, this);
    parent_->Notify(&Component::OnChildrenChanged);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first child of that name is followed, even if a later namesake holds the rest of
    // the path.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
    if (child == children_.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted, Inactive inactive) const {
    return FindFirst(inactive, [&](const SceneObject& object) { return &object != this && object.name == wanted; });
}

// Does not wake the component, so that the caller can configure it first.
Component& SceneObject::Attach(const ComponentType& type) {
    VQ_ASSERT(type.make);
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    hasMoveWatchers_ |= type.watchesMoves;
    return component;
}

void SceneObject::Wake(Component& component) {
    Lifecycle::Wake(component);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    Wake(component);
    return component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    // The demangler allocates the name with malloc, hence the free.
    const std::unique_ptr<char, void (*)(void*)> typeName(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    throw InputError("'{}' needs a {}", FullName(), typeName.get());
}

void SceneObject::Notify(void (Component::*notice)()) {
    // Goes by index, because a notice may attach a component and so move the list's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.running_) Lifecycle::Call(component, notice);
    }
}

void SceneObject::Send(std::string_view operationName) {
    for (Component* component : GetComponents<Component>()) {
        const Operation* operation = component->GetType().FindOperation(operationName);
        if (operation && !operation->argumentType) operation->invoke(*component, nullptr);
    }
}

void Destroy(SceneObject* object, float delay) {
    if (object) Lifecycle::Doom(*object, delay);
}

SceneObject* FindTagged(std::string_view tag, Inactive inactive) {
    return SceneObject::World().FindFirst(inactive, [&](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace vq
