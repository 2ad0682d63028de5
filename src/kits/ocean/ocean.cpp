/*
 * Draws the sea as one disc centred under the eye of each view, and works out on the CPU how high
 * its waves stand. Before a camera renders, `PrepareFor` switches the underwater atmosphere,
 * advances the ripples and sets the material's wave properties; `Collect` then adds the disc.
 * `HeightAt` sums the same `WaveShape` waves that the material receives, so both follow one clock
 * and one set of waves. The ripples and the wave data are created when first asked for.
 */
#include "kits/ocean/ocean.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_pipeline.h"
#include "kits/ocean/wave_shape.h"

namespace vq {
namespace {

constexpr float kHorizon = 20000;

/// Rings that widen outwards, so that each looks about as wide as the next. `extras.x` is the distance between
/// neighbouring vertices.
MeshData Disc() {
    constexpr uint32_t kSpokes = 40;
    MeshData disc;
    // The gap is taken from the new radius: the ring after 100 m lies at 122 m, and beyond 1500 m
    // each ring doubles the last, as from 2000 m to 4000 m. The first ring has radius 0, so its 40
    // vertices coincide and the innermost quads collapse into triangles.
    for (float radius = 0, gap = 1; radius < kHorizon;
         radius += gap, gap = std::max(1.0f, radius * (radius < 1500 ? 0.22f : 1))) {
        const uint32_t ring = disc.VertexCount();
        for (uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
            disc.positions.push_back(Euler(0, 360.0f * float(spoke) / kSpokes, 0) * kForward * radius);
            disc.extras.emplace_back(gap, 0, 0, 0);
            const uint32_t next = (spoke + 1) % kSpokes;
            // Joins this ring to the one inside it; the remainder in `next` closes the circle from
            // spoke 39 back to 0.
            if (ring > 0) disc.AddQuad(ring - kSpokes + spoke, ring + spoke, ring + next, ring - kSpokes + next);
        }
    }
    return disc;
}

}  // namespace

void Ocean::OnCreate() {
    castShadows = ShadowCasting::Off;
    receiveShadows = false;
    disc_.Edit() = Disc();
    if (floor) MapFloor();
    // `PrepareFor` overwrites the fog colour for every camera, so the authored one is kept here to
    // scale from; scaling the result again would darken it step by step.
    if (underwater) underwaterAtNoon_ = underwater->fogColor;
}

void Ocean::OnEnable() {
    Renderer::OnEnable();
    current_ = this;
    Listen(RenderPipeline::cameraBegins, &Ocean::PrepareFor);
}

void Ocean::OnDisable() {
    Renderer::OnDisable();
    // An ocean enabled later may have taken the place already, and must keep it.
    if (current_ == this) current_ = nullptr;
    if (underwater) underwater->SetEnabled(false);
}

// Runs once, at creation, so a later change to the terrain or to the sea's height does not reach
// the texture.
void Ocean::MapFloor() {
    // A texel is the root of (depth + 1) / 24, which spends its 8 bits on the shallows. The rim is deep, as is all
    // beyond it.
    const Grid& heights = floor->heights;
    const int side = heights.Resolution();
    const float level = Object().Position().y;
    // Ground 1 m or more above the sea gives 0, the shoreline 255 * sqrt(1 / 24) = 52, and a depth
    // of 23 m or more 255, the same as the rim.
    std::vector<uint8_t> texels(heights.Values().size(), 255);
    for (int row = 1; row < side - 1; ++row) {
        for (int column = 1; column < side - 1; ++column)
            texels[row * side + column] =
                RoundToInt(255 * std::sqrt(Clamp01((level - heights.At(column, row) + 1) / 24)));
    }
    Properties().Set("_Floor", std::make_shared<Texture>(TextureShape{side, side, TextureFormat::R8}, texels));
    // Half a spacing outwards, so that the centres of the texels, not their edges, lie on the
    // grid's points.
    Properties().Set("_FloorPatch",
                     Vec3(heights.Corner() - heights.Spacing() / 2, 1 / (heights.Spacing() * float(side))));
}

float Ocean::HeightAt(Vec3 position) const {
    float height = Object().Position().y;
    // Places in the array that no wave fills are zero, and with no amplitude they add nothing.
    for (Vec4 wave : WaveShape::AllAt(Time::Now()))
        height += wave.w * std::sin(Dot(Vec2(wave), PlaceOf(position)) + wave.z);
    return height;
}

Vec3 Ocean::Viewer() const {
    const Camera* camera = Camera::Main();
    return (camera ? camera->Object() : Object()).Position();
}

float Ocean::Scale() const {
    // At 10 m above or below the sea this is 16, and at 3 m it is `kFinestScale`.
    return std::exp2(std::ceil(std::log2(std::max(std::abs(Viewer().y - Object().Position().y), kFinestScale))));
}

DynamicWaves* Ocean::Ripples() {
    if (!dynamicWaves) return nullptr;
    if (!ripples_) ripples_.emplace();
    return &*ripples_;
}

void Ocean::BindWaveData(PropertyBlock& kernels) {
    if (!waveData_) waveData_.emplace();
    // Several kernels may bind in one frame; only the first of them pays for the fill.
    if (std::exchange(waveDataFrame_, Time::Frame()) != Time::Frame())
        waveData_->Fill(WaveShape::AllAt(Time::Now()), Viewer());
    waveData_->BindTo(kernels);
}

Bounds Ocean::WorldBounds() const {
    return Bounds::Around(Object().Position(), {2 * kHorizon, 4, 2 * kHorizon});
}

void Ocean::PrepareFor(Camera& camera) {
    const Vec3 viewer = camera.Object().Position();
    if (underwater) {
        // Off before `Atmosphere::Current` is asked, so that the daylight comes from the air above
        // and not from this atmosphere.
        underwater->SetEnabled(false);
        // The water is as bright as the daylight that falls on it.
        const Atmosphere& air = Atmosphere::Current();
        const Light* sun = Light::Sun();
        const Vec3 daylight = air.skyColor.Rgb() + (sun ? sun->color.Rgb() * sun->intensity : Vec3(0));
        // Daylight of 1 or more leaves the authored colour as it is, and 0.5 halves it.
        underwater->fogColor = underwaterAtNoon_ * Color::From(Vec4(glm::min(daylight, 1.0f), 1));
        underwater->SetEnabled(viewer.y < HeightAt(viewer));
    }

    DynamicWaves* ripples = Ripples();
    // Other cameras reuse the result. If each took a step, time would run several times in a frame
    // and the patch would jump between viewers.
    if (ripples && &camera == Camera::Main()) ripples->Step(viewer, Time::Delta(), foam);
    const bool stirred = ripples && !ripples->IsStill();
    Properties().Set("_DynamicWaves", stirred ? ripples->Target() : nullptr);
    if (stirred) Properties().Set("_DynamicPatch", ripples->Patch());
    Properties().Set("_Waves", WaveShape::AllAt(Time::Now()));
}

void Ocean::Collect(const View& view, const Bounds&, DrawList& list) {
    const Vec3 centre(view.eye.x, Object().Position().y, view.eye.z);
    // Decided for each view from its own eye, since a view need not be the main camera's.
    Properties().SetKeyword("_Submerged", view.eye.y < HeightAt(view.eye));
    // It counts as far away, so that a river that runs into it is drawn over it.
    AddSubmeshes({.mesh = &disc_,
                  .model = Compose(centre, kIdentity),
                  .bounds = Bounds::Around(centre + kDown * kHorizon, Vec3(1))},
                 list);
}

}  // namespace vq
