/*
 * Measures named parts of a frame, one at a time, by draining the GPU at both ends of a part.
 * Begin closes the running part and opens the next, and End adds the elapsed times to it. Count
 * and CountCovering add draws, triangles and estimated pixels to whichever part is running, and do
 * nothing when none is. Parts are found again by name, so their sums grow over many frames.
 */
#include "engine/render/frame_profile.h"

#include <cxxabi.h>
#include <epoxy/gl.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/render/draw_call.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"

namespace vq {
namespace {

double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Time this thread spent on a processor, so waiting does not count: 2 s and 500,000,000 ns give
// 2500.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The pixels of the target that the box covers on screen, the whole target when it reaches behind the eye.
double PixelsCovered(const Bounds& box, const Mat4& toClip, Int2 targetSize) {
    if (box.IsEmpty()) return 0;
    Vec2 low(kInfinity), high(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose min or max on each axis; corner 5 takes the maximum x
        // and z and the minimum y.
        const Vec3 point((corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                         (corner & 4 ? box.max : box.min).z);
        const Vec4 clip = toClip * Vec4(point, 1);
        // Dividing by a w near zero or below would give a meaningless position on screen.
        if (clip.w <= 1e-3f) return double(targetSize.x) * targetSize.y;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    // Clipped to the visible range of -1 to 1, then halved into a share of the target. A box from
    // -0.5 to 3 across and -1 to 0 up covers 0.75 by 0.5, which on 800 by 600 is 180,000 pixels. A
    // box wholly off screen gives 0.
    const Vec2 size = glm::max(glm::min(high, Vec2(1)) - glm::max(low, Vec2(-1)), Vec2(0)) / 2.0f;
    return double(size.x * targetSize.x) * double(size.y * targetSize.y);
}

}  // namespace

void FrameProfile::Enable(bool enabled) {
    // Must come before the flag changes, since End does nothing once profiling is off.
    End();
    enabled_ = enabled;
}

void FrameProfile::Begin(std::string_view name) {
    if (!enabled_) return;
    // Also clears `running_`, which points into `parts_` and would dangle if adding a part moved
    // them.
    End();
    const std::string fullName = owner_.empty() ? std::string(name) : owner_ + ": " + std::string(name);
    auto part = std::ranges::find(parts_, fullName, &Part::name);
    if (part == parts_.end()) {
        parts_.push_back({.name = fullName});
        part = parts_.end() - 1;
    }
    // A part that begins several times within a frame counts that frame once.
    if (part->lastFrame != Time::Frame()) ++part->frames;
    part->lastFrame = Time::Frame();
    running_ = &*part;
    // Waits for earlier work, so that it is not charged to this part.
    glFinish();
    startedAt_ = NowMilliseconds();
    submitStartedAt_ = ThreadMilliseconds();
}

void FrameProfile::End() {
    if (!enabled_ || !running_) return;
    // Read before glFinish, so the thread's own work while waiting is left out here, though the
    // wait itself counts in `milliseconds`.
    running_->submitMilliseconds += ThreadMilliseconds() - submitStartedAt_;
    glFinish();
    running_->milliseconds += NowMilliseconds() - startedAt_;
    running_ = nullptr;
}

void FrameProfile::Count(const DrawCall& call, const GpuProgram* program, const Mat4& worldToClip, Int2 targetSize) {
    if (!running_) return;
    running_->draws += 1;
    // Stands before the early return, so a draw announced by CountCovering still counts as a draw
    // and a program change.
    if (std::exchange(lastProgram_, program) != program) running_->programChanges += 1;
    if (std::exchange(nextIsCounted_, false)) return;
    const Submesh submesh = call.mesh->Data().SubmeshAt(call.submesh);
    const double triangles = submesh.indexCount / 3;
    if (call.arguments) {
        // The counts live in a GPU buffer and are read back. 36 indices and 10 instances make 120
        // triangles, but the call's box is counted once for all of them.
        const DrawArguments arguments = call.arguments->Read<DrawArguments>().at(0);
        running_->triangles += double(arguments.indexCount / 3) * arguments.instanceCount;
        running_->pixels += PixelsCovered(call.bounds, worldToClip, targetSize);
    } else if (call.instances.empty()) {
        running_->triangles += triangles;
        // The interface's draws have no box in the world, but their meshes lie where they are drawn.
        running_->pixels += call.bounds.IsEmpty()
                                ? PixelsCovered(call.mesh->LocalBounds(), worldToClip * call.model, targetSize)
                                : PixelsCovered(call.bounds, worldToClip, targetSize);
    } else {
        const Bounds shape = call.mesh->LocalBounds();
        for (const Instance& instance : call.instances) {
            running_->triangles += triangles;
            // The rows were stored transposed, so transposing them back gives the instance's
            // placement.
            running_->pixels += PixelsCovered(shape, worldToClip * Mat4(glm::transpose(instance.rows)), targetSize);
        }
    }
}

std::string FrameProfile::NameOf(const Shader& shader) {
    std::string name = shader.Source().File();
    // "water.glsl" becomes "water".
    if (name.ends_with(".glsl")) name.resize(name.size() - 5);
    return name;
}

std::string FrameProfile::NameOf(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence `std::free`. When demangling fails the
    // pointer is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.starts_with("vq::")) name.erase(0, 4);
    return name;
}

void FrameProfile::CountCovering(Int2 targetSize) {
    if (!running_) return;
    running_->pixels += double(targetSize.x) * targetSize.y;
    running_->triangles += 1;
    nextIsCounted_ = true;
}

}  // namespace vq
