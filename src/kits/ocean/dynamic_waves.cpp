/*
 * Simulates ripples in a pair of GPU textures that cover a square of 128 texels, 38.4 metres wide,
 * centred on the viewer. `Stir` only queues a disturbance; the next `Step` uploads the queue,
 * swaps the textures and runs the kernel from the previous state into the target. A step with
 * stirs in it restarts a countdown of six seconds, and once that has run out `Step` returns
 * without any GPU work.
 */
#include "kits/ocean/dynamic_waves.h"

#include "engine/terrain/grid.h"

namespace vq {
namespace {

constexpr int kSide = 128;
constexpr float kTexel = 0.3f;         ///< Metres.
constexpr float kLongestStep = 0.05f;  ///< Beyond it, a ripple would skip a texel and the water blow up.
constexpr float kSecondsToSettle = 6;
constexpr TextureShape kShape{.width = kSide, .height = kSide, .format = TextureFormat::Rgba16F, .layers = 1};

}  // namespace

DynamicWaves::DynamicWaves()
    : target_(std::make_shared<Texture>(kShape)), previous_(std::make_shared<Texture>(kShape)) {}

void DynamicWaves::Stir(Vec3 position, float radius, float strength) {
    // A ninth stir before the next step is dropped.
    if (stirCount_ < stirs_.size()) stirs_[stirCount_++] = Vec4(PlaceOf(position), radius, strength);
}

void DynamicWaves::Step(Vec3 viewer, float seconds, bool foam) {
    if (stirCount_ > 0) {
        // The target still holds what was left when the water came to rest, and the swap below
        // would feed that to the kernel as its previous state.
        if (IsStill()) Run("Clear");
        restless_ = kSecondsToSettle;
    }
    if (IsStill()) return;
    restless_ -= seconds;

    // The patch moves by whole texels, so that its ripples are copied along without blurring.
    const Int2 corner = Int2(glm::floor(PlaceOf(viewer) / kTexel)) - kSide / 2;
    // In whole texels, from the old corner to the new: a viewer who moves 0.7 m along x shifts it
    // by 2 or 3.
    kernels_->Set("_Shift", Vec2(corner - std::exchange(cornerTexel_, corner)));
    kernels_->Set("_Patch", Vec3(Vec2(corner) * kTexel, kTexel));
    kernels_->Set("_Seconds", std::min(seconds, kLongestStep));
    kernels_->Set("_Foam", foam ? 1.0f : 0.0f);
    kernels_->Set("_Stirs", stirs_);
    target_.swap(previous_);
    Run("Step");
    // The kernel is given the whole array and no count, so unused entries must be zero to have no
    // strength.
    stirs_ = {};
    stirCount_ = 0;
}

void DynamicWaves::Clear() {
    Run("Clear");
}

Vec3 DynamicWaves::Patch() const {
    return {Vec2(cornerTexel_) * kTexel, 1 / (kSide * kTexel)};
}

void DynamicWaves::Run(std::string_view kernel) {
    kernels_->Set("_Previous", previous_);
    kernels_->Set("_Target", target_);
    const int index = kernels_->FindKernel(kernel), groups = kSide / kernels_->GroupSize(index)[0];
    kernels_->Dispatch(index, groups, groups);
}

}  // namespace vq
