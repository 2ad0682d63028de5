/*
 * Keeps the numbered list of scene names and replaces the open scene with a requested one. `Load`
 * just checks and notes the request; `FinishPendingLoad` builds the new tree, and only then clears
 * the world and opens it, so that a scene that fails to build leaves the old one standing.
 */
#include "engine/content/scenes.h"

#include <fmt/format.h>

#include "base/error.h"
#include "engine/content/asset.h"
#include "engine/content/content_files.h"
#include "engine/content/tree_builder.h"
#include "engine/scene/guard.h"
#include "engine/scene/lifecycle.h"

namespace vq {
namespace {

std::vector<std::string> names;
int current = -1;
int requested = -1;

SceneObject& BuildStage(const Json& objects) {
    // `TreeBuilder` would take a map for a single object, but the stage has to be a nameless
    // parent of the scene's objects.
    if (objects.IsMap()) objects.Fail("a scene is a list of objects");
    TreeBuilder builder(objects, "");
    builder.ReadFields();
    return builder.Top();
}

// The stage is destroyed here, so the caller must not use it afterwards.
void Open(SceneObject& stage) {
    Lifecycle::Open(stage);
    Destroy(&stage);
}

}  // namespace

void Scenes::Index(const std::vector<std::string>& numbered) {
    names = numbered;
    for (const std::string& name : ContentFiles::ListYaml("scenes")) {
        // With `numbered` holding "b" and files for a, b and c, the order is b, a, c. Numbered
        // names are not checked for a file until `Load`.
        if (std::ranges::find(numbered, name) == numbered.end()) names.push_back(name);
    }
}

const std::vector<std::string>& Scenes::Names() {
    return names;
}

void Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(names)) throw InputError("there is no scene number {}", index);
    // This parses the file now, so a missing or unparsable one fails at the caller and an earlier
    // request stays in place.
    if (!ContentFiles::FindYaml("scenes", names[index])) throw InputError("the scene '{}' has no file", names[index]);
    requested = index;
}

void Scenes::Load(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw InputError("'{}' is none of the scenes: {}", name, fmt::join(names, ", "));
    Load(int(found - names.begin()));
}

bool Scenes::IsLoadPending() {
    return requested >= 0;
}

int Scenes::CurrentIndex() {
    return current;
}

std::string Scenes::CurrentName() {
    return current < 0 ? "" : names[current];
}

void Scenes::FinishPendingLoad() {
    if (!IsLoadPending()) return;
    // The request is taken before anything can throw, so a broken scene is not tried again on the
    // next call. A load that a handler requests further down stays pending for that call.
    const int index = std::exchange(requested, -1);
    SceneObject& stage = BuildStage(*ContentFiles::FindYaml("scenes", names[index]));
    Lifecycle::Clear(SceneObject::World(), /*spareKept=*/true);
    current = index;
    Open(stage);
    Guard::Run("a handler of the scene's load", [&] { loaded.Raise(index); });
    Lifecycle::StartPending();
    Assets::DropUnused();
}

void Scenes::Add(const Json& objects) {
    Open(BuildStage(objects));
}

}  // namespace vq
