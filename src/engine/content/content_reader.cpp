/*
 * Turns the references written in content into objects and components of the tree that is being
 * built. Field reading hands over a plain `Reader`; the `ContentReader` behind it knows the owner,
 * file root and top from which a path is followed.
 */
#include "engine/content/content_reader.h"

#include "base/text.h"
#include "engine/content/templates.h"

namespace vq {

ContentReader& ContentReader::From(Reader& reader, const Json& source) {
    auto* content = dynamic_cast<ContentReader*>(&reader);
    if (!content) source.Fail("only scenes, templates and assets can hold references");
    return *content;
}

// Each round searches one subtree breadth first, then moves up to the parent and skips the part
// already searched. It ends once `top_` has been searched. For an asset all three pointers are
// null, so no round runs and the result is null.
SceneObject* ContentReader::FindNearest(const std::function<bool(const SceneObject&)>& test) const {
    std::vector<SceneObject*> queue;
    const SceneObject* searched = nullptr;
    for (SceneObject* start = owner_; searched != top_; searched = std::exchange(start, start->Parent())) {
        queue.assign(1, start);
        for (size_t i = 0; i < queue.size(); ++i) {
            if (queue[i] == searched) continue;
            if (test(*queue[i])) return queue[i];
            queue.insert(queue.end(), queue[i]->Children().begin(), queue[i]->Children().end());
        }
    }
    return nullptr;
}

SceneObject& ContentReader::Resolve(std::string_view path, const Json& source) const {
    if (path.starts_with('$')) {
        SceneObject* found = FindTemplate(path.substr(1));
        if (!found) source.Fail(fmt::format("there is no template '{}'", path.substr(1)));
        return *found;
    }
    SceneObject* at = owner_;
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
        if (!at) break;
        const auto isNamed = [&](const SceneObject& object) { return object.name == step; };
        if (step == "^") {
            at = fileRoot_;
        } else if (step == "..") {
            // A step above the top ends the walk, so a path cannot leave the tree.
            at = at == top_ ? nullptr : at->Parent();
        } else if (step != ".") {
            const auto isBelow = [&](const SceneObject& object) { return &object != at && isNamed(object); };
            // Only the first step searches outwards through the parents. "door/handle" takes the
            // door nearest to the owner, then the nearest handle at any depth below that door,
            // since the inner reader has the door as both owner and top.
            at = isFirst ? FindNearest(isNamed) : ContentReader(*at, *at, *at).FindNearest(isBelow);
        }
        isFirst = false;
    }
    if (!at) source.Fail(fmt::format("there is no object '{}'", path));
    return *at;
}

SceneObject& ResolveObject(const Json& source, Reader& reader) {
    return ContentReader::From(reader, source).Resolve(source.AsText(), source);
}

Component& ResolveComponent(const Json& source, Reader& reader, bool (*test)(Component&)) {
    for (Component* component : ResolveObject(source, reader).GetComponents<Component>()) {
        if (test(*component)) return *component;
    }
    source.Fail(fmt::format("'{}' has no component of the kind that this field holds", source.AsText()));
}

}  // namespace vq
