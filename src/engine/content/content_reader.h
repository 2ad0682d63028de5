#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Reads the fields of a component or asset, and so knows from where its references are seen.
class ContentReader : public Reader {
public:
    /// For an asset, which can refer to templates but to no object.
    ContentReader() : Reader(Rules::Strict) {}
    /// `fileRoot` is the top object of the file that is being read, and `top` that of the whole tree.
    ContentReader(SceneObject& owner, SceneObject& fileRoot, SceneObject& top)
        : Reader(Rules::Strict), owner_(&owner), fileRoot_(&fileRoot), top_(&top) {}

    static ContentReader& From(Reader& reader, const Json& source);

    /// Follows a path as docs/content.md describes them. `source` is blamed when it leads nowhere.
    SceneObject& Resolve(std::string_view path, const Json& source) const;
    /// The object that passes `test` nearest to the owner: itself, then below it level by level, then the same from
    /// each parent in turn.
    SceneObject* FindNearest(const std::function<bool(const SceneObject&)>& test) const;

private:
    SceneObject* owner_ = nullptr;
    SceneObject* fileRoot_ = nullptr;
    SceneObject* top_ = nullptr;
};

}  // namespace vq
