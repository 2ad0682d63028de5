/*
 * Builds a template's tree when it is first wanted and hands out that same tree from then on.
 */
#include "engine/content/templates.h"

#include "base/error.h"
#include "engine/content/content_files.h"
#include "engine/content/tree_builder.h"

namespace vq {

SceneObject* FindTemplate(std::string_view path) {
    static std::map<std::string, Ref<SceneObject>, std::less<>> made;
    // A tree that is gone or doomed does not count and is built anew. That is the case after
    // `ReadFields` has thrown, because the builder then discards the tree that was already entered
    // here.
    if (const auto found = made.find(path); found != made.end() && found->second && !found->second->IsDoomed()) {
        return found->second;
    }
    const Json* file = ContentFiles::FindYaml("templates", path);
    if (!file) return nullptr;
    // The tree is named after the last step: "props/lamp" gives "lamp". Without a slash, `rfind`
    // gives `npos`, which wraps to 0 when 1 is added, and the whole path is the name.
    TreeBuilder builder(*file, std::string(path.substr(path.rfind('/') + 1)));
    // Known before its fields are read, so that templates can refer to each other.
    made[std::string(path)] = &builder.Top();
    builder.ReadFields();
    return &builder.Top();
}

SceneObject& LoadTemplate(std::string_view path) {
    SceneObject* found = FindTemplate(path);
    if (!found) throw InputError("there is no template '{}'", path);
    return *found;
}

}  // namespace vq
