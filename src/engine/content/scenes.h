#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/json.h"

namespace vq {

/// The scenes of content/scenes, one of which is open at a time.
class Scenes {
public:
    /// With the scene's index: after its objects are created and enabled, and before their scene starts.
    static inline Event<int> loaded;

    /// Gives the first indices to `numbered`, and the following ones to the other scenes by name.
    static void Index(const std::vector<std::string>& numbered);
    static const std::vector<std::string>& Names();

    /// Opens the scene at the frame's end, anew if it is the open one. Throws `InputError` for an unknown scene.
    static void Load(int index);
    static void Load(std::string_view name);
    static bool IsLoadPending();
    /// -1 and "" before the first load.
    static int CurrentIndex();
    static std::string CurrentName();

    /// Carries out a requested load. A broken scene throws `InputError` and leaves the open one as it is.
    static void FinishPendingLoad();
    /// Adds a list of objects, described as in a scene's file, to the open scene at once.
    static void Add(const Json& objects);
};

}  // namespace vq
