/*
 * Computes the waves' movement on the GPU into three slices round the viewer and shares it with
 * other kernels. `Fill` places the slices, uploads where they lie and dispatches; `BindTo` merely
 * attaches the results, so `Fill` has to come first.
 */
#include "kits/ocean/wave_data.h"

#include "engine/terrain/grid.h"

namespace vq {
namespace {

constexpr int kSide = 48;

}  // namespace

WaveData::WaveData()
    : slices_(std::make_shared<Texture>(
          TextureShape{.width = kSide, .height = kSide, .format = TextureFormat::Rgba16F, .layers = kSliceCount})) {}

void WaveData::Fill(std::span<const Vec4> waves, Vec3 viewer) {
    std::array<Vec4, kSliceCount> cascades;
    float texel = 1;
    for (Vec4& cascade : cascades) {
        // Corner, width and texel size. The widths come to 48, 120 and 300 m. Each corner snaps to
        // its own slice's texels, so that sample points stay put in the world while the viewer
        // moves.
        cascade = Vec4((glm::floor(PlaceOf(viewer) / texel) - kSide / 2.0f) * texel, texel * kSide, texel);
        texel *= 2.5f;
    }
    cascades_->Write(std::span<const Vec4>(cascades));
    kernels_->Set("_Waves", waves);
    kernels_->Set("_Cascades", cascades);
    kernels_->Set("_Slices", slices_);
    const int groups = kSide / kernels_->GroupSize(0)[0];
    kernels_->Dispatch(0, groups, groups, kSliceCount);
}

void WaveData::BindTo(PropertyBlock& reader) const {
    reader.Set("_AnimatedWaves", slices_);
    reader.Set("_CascadeData", cascades_);
    reader.Set("_SliceCount", kSliceCount);
}

}  // namespace vq
