#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace vq {

/// Makes a tree of objects from its description in content, backstage. Throws `InputError`.
///
/// The whole structure is made before any field is read, so that references can point anywhere in it.
class TreeBuilder {
public:
    /// `description` is one object, or a list of objects that become the children of a nameless one. It must outlive
    /// the builder.
    TreeBuilder(const Json& description, std::string name);

    SceneObject& Top() const { return top_; }
    void ReadFields();

private:
    struct PendingFields {
        Component* component;
        const Json* fields;
        SceneObject* fileRoot;
    };

    /// Dooms the half-made tree unless `ReadFields` has finished.
    struct Discarder {
        SceneObject* tree;
        ~Discarder() { Destroy(tree); }
    };

    void Apply(SceneObject& object, const Json& description, SceneObject& fileRoot);
    void Include(SceneObject& object, const Json& path, const Json& description);
    /// Binds a template's parameters to the values in `arguments`, which is null for a template loaded on its own.
    const Json& Expand(const Json& templateFile, const Json* arguments);
    void AddChildren(SceneObject& object, const Json& list, SceneObject& fileRoot);
    void SetComponent(SceneObject& object, const std::string& key, const Json& fields, SceneObject& fileRoot);
    void Remove(SceneObject& object, const Json& what);

    SceneObject& top_;
    Discarder discarder_;
    std::map<std::pair<const SceneObject*, std::string>, Component*> components_;
    std::vector<PendingFields> pending_;
    std::deque<Json> expansions_;
    int includeDepth_ = 0;
};

}  // namespace vq
