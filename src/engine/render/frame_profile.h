#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/rect.h"

namespace vq {

struct DrawCall;
class GpuProgram;
class Shader;

/// Times each part of a drawn frame to `glFinish`, and counts the triangles and pixels that it submits, for finding
/// out where a frame's time goes. Off, it costs a test of one flag.
///
/// Waiting at every boundary takes from the rasteriser the overlap between parts, so the parts add up to a little more
/// than an unprofiled frame.
class FrameProfile {
public:
    struct Part {
        std::string name;
        double milliseconds = 0;
        /// The game's thread's processor time before the part waits: culling, and the driver shading vertices and
        /// setting up triangles, which the rasteriser's threads wait for.
        double submitMilliseconds = 0;
        double triangles = 0;
        double pixels = 0;  ///< Covered by the screen boxes of its draws: what it would shade with no depth test.
        double draws = 0;
        double programChanges = 0;  ///< Draws whose program differs from the one drawn before them.
        int frames = 0;             ///< In how many frames it ran.
        int lastFrame = -1;
    };

    static void Enable(bool enabled);
    static bool IsEnabled() { return enabled_; }

    /// Names what the parts that follow belong to, such as a camera that draws to a texture; empty for the screen.
    static void SetOwner(std::string owner) { owner_ = std::move(owner); }
    /// Ends the part that is running, if any, and starts the one of this name.
    static void Begin(std::string_view name);
    static void End();

    /// What `Graphics` submits while a part runs. `clip` is the target's, for the draw's matrices.
    static void Count(const DrawCall& call, const GpuProgram* program, const Mat4& worldToClip, Int2 targetSize);
    /// A draw that covers the target, which is counted in place of the next.
    static void CountCovering(Int2 targetSize);

    /// For naming parts: the shader's file, less ".glsl"; the class, less namespaces.
    static std::string NameOf(const Shader& shader);
    static std::string NameOf(const std::type_info& type);

    /// What each part took, summed over the frames since `Reset`, in the order they first ran.
    static const std::vector<Part>& Parts() { return parts_; }
    static void Reset() { parts_.clear(); }

private:
    static inline bool enabled_ = false;
    static inline std::vector<Part> parts_;
    static inline std::string owner_;
    static inline Part* running_ = nullptr;
    static inline double startedAt_ = 0;
    static inline double submitStartedAt_ = 0;
    static inline bool nextIsCounted_ = false;
    static inline const GpuProgram* lastProgram_ = nullptr;
};

}  // namespace vq
