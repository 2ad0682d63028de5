#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The tree that content/templates/<path>.yaml describes, for `Instantiate` to copy; null when there is no such file.
/// It is made once, keeps its `Id`, and none of its components ever runs. Throws `InputError` for a broken file.
SceneObject* FindTemplate(std::string_view path);

/// For a template that must be there.
SceneObject& LoadTemplate(std::string_view path);

}  // namespace vq
