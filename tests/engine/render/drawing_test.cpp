/*
 * Builds small scenes, renders them in full and checks single pixels against colours worked out by
 * hand. A test adds objects as text or with AddCard, calls Draw to store a picture, then asks
 * Shows or Seen about a world point, which the same camera projects to a pixel. A change to the
 * scene therefore shows up only after another Draw. Sample points are chosen so that a wrong
 * order, place or level gives a clearly different colour.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "stage.h"

namespace vq {
namespace {

using Drawing = Stage;

TEST_F(Drawing, PictureAgreesWithTheCamerasArithmetic) {
    AddCard({3, 2, 0}, "#f00");
    // A scale of -1 along one axis reverses the winding of the triangles, so culling by winding
    // alone would drop this card.
    AddCard({-3, 2, 0}, "#0f0").SetLocalScale({-1, 1, 1});
    AddCard({0, -2, 0}, "#00f").SetRotation(Euler(0, 180, 0));
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        Draw();
        const Vec3 pixel = camera.WorldToScreen({3, 2, 0});
        EXPECT_GT(pixel.x, 96);
        EXPECT_GT(pixel.y, 64);
        EXPECT_TRUE(Shows({3, 2, 0}, kRed));
        EXPECT_TRUE(Shows({-3, 2, 0}, kGreen)) << "a mirrored card still faces the camera";
        EXPECT_TRUE(Shows({0, -2, 0}, kDark)) << "its back is not drawn";
        EXPECT_TRUE(Near(camera.ScreenToWorld(pixel), {3, 2, 0}));
        // The distance is measured from the ray's own origin, so the check holds wherever each
        // projection starts its rays.
        const Ray ray = camera.ScreenRay(pixel);
        EXPECT_TRUE(Near(ray.At(Distance(ray.origin, Vec3(3, 2, 0))), {3, 2, 0}));
    }
}

TEST_F(Drawing, ShadowFallsAwayFromTheSunAtEveryLevelThatHasShadows) {
    game.Add(R"(
- {name: Sun, rotation: [45, 90, 0], Light: {}}
- {name: Ground, scale: 30, MeshRenderer: {mesh: shapes/plane}}
- {name: Box, position: [0, 3, 0], scale: 1.5, MeshRenderer: {mesh: shapes/box}})");
    // The sun shines towards +x at 45 degrees, so the box 3 m up shades the ground around x = 3.
    // Seen from 12 m, the box hides the ground only to about 1.1 m from the middle, which leaves
    // both sample points in view.
    camera.Object().SetPose({0, 12, 0}, Euler(90, 0, 0));
    const auto shadowDepth = [&] {
        Draw();
        return Seen({-3, 0, 0}).r - Seen({3, 0, 0}).r;
    };
    for (int level = 0; level < Quality::LevelCount(); ++level) {
        SCOPED_TRACE(level);
        Quality::SetLevel(level);
        EXPECT_NEAR(shadowDepth(), Quality::Current().shadowMapSize > 0 ? 0.33f : 0, 0.05f);
        EXPECT_GT(Seen({0, 3.75f, 0}).r, 0.9f) << "a lit face does not shadow itself";
    }
    auto& box = FindObject("Box")->Require<MeshRenderer>();
    box.castShadows = ShadowCasting::Off;
    EXPECT_NEAR(shadowDepth(), 0, 0.02f);
    // Casting is on again, so only the ground's refusal to receive can remove the shadow this
    // time.
    box.castShadows = ShadowCasting::On;
    FindObject("Ground")->Require<MeshRenderer>().receiveShadows = false;
    EXPECT_NEAR(shadowDepth(), 0, 0.02f);
}

// With no ambient light, only lamp and fog give colour. Near is 1 m from the lamp, while Unlit is
// about 8 m away, beyond its range of 4. Both lie closer to the camera than fogStart; Far is 50 m
// away, past fogEnd, and so takes the full fog colour.
TEST_F(Drawing, HazeAndLampColourALitSurface) {
    game.Add(R"(
- {name: Air, Atmosphere: {ambientIntensity: 0, fogColor: "#00f", fogStart: 20, fogEnd: 40}}
- {name: Lamp, position: [-4, 0, -1], Light: {kind: Point, color: "#f00", intensity: 2, range: 4}}
- {name: Near, position: [-4, 0, 0], MeshRenderer: {mesh: shapes/quad}}
- {name: Unlit, position: [4, 0, 0], MeshRenderer: {mesh: shapes/quad}}
- {name: Far, position: [0, 0, 40], scale: 8, MeshRenderer: {mesh: shapes/quad}})");
    Draw();
    EXPECT_TRUE(Shows({-4, 0, 0}, kRed));
    EXPECT_TRUE(Shows({4, 0, 0}, kDark));
    EXPECT_TRUE(Shows({0, 0, 40}, kBlue));
    Atmosphere::Current().fog = false;
    Draw();
    EXPECT_TRUE(Shows({0, 0, 40}, kDark));
}

// Blue hides the white card behind it. Half green over blue gives (0, 0.5, 0.5), and half red over
// that gives (0.5, 0.25, 0.25). The cards are added front first, so drawing them in that order
// would give (0.25, 0.5, 0.25) instead.
TEST_F(Drawing, TransparentsBlendFromTheBackAndHideBehindOpaques) {
    AddCard({0, 0, -1}, "#ff000080", "blend: Alpha");
    AddCard({0, 0, 0}, "#00ff0080", "blend: Alpha");
    AddCard({0, 0, 1}, "#00f");
    AddCard({0, 0, 2}, "#fff", "blend: Additive");
    Draw();
    EXPECT_TRUE(Shows({0, 0, 0}, {0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, MostSpecificPropertyWinsAndLeavesSharersAlone) {
    const auto add = [&](float x) -> Renderer& {
        auto& renderer = AddCard({x, 0, 0}, "#fff", "colors: {_Color: '#f00'}").Require<Renderer>();
        // AddCard gives the renderer a colour of its own; it is cleared so that the material's red
        // is what the other settings must override.
        renderer.color.reset();
        return renderer;
    };
    add(-3);
    add(-1).Properties().Set("_Color", Color{0, 1, 0});
    Renderer& both = add(1);
    both.Properties().Set("_Color", Color{0, 1, 0});
    // The block for index 0 is more specific than the block for the whole renderer, so blue must
    // beat green.
    both.Properties(0).Set("_Color", Color{0, 0, 1});
    add(3).OwnMaterial().Set("_Color", kWhite);
    Draw();
    EXPECT_TRUE(Shows({-3, 0, 0}, kRed));
    EXPECT_TRUE(Shows({-1, 0, 0}, kGreen));
    EXPECT_TRUE(Shows({1, 0, 0}, kBlue));
    EXPECT_TRUE(Shows({3, 0, 0}, Vec3(1)));
}

TEST_F(Drawing, ChangesToAMeshOrTextureReachTheNextFrame) {
    auto& card = AddCard({0, 0, 0}, "#fff").Require<MeshRenderer>();
    // Row 0 is the lower half of the card. Nearest filtering keeps the two colours unmixed.
    const auto texture = Texture::Paint({.width = 1, .height = 2, .filter = TextureFilter::Nearest}, [](int, int y) {
        return y == 0 ? Color{1, 0, 0} : Color{0, 1, 0};
    });
    card.Properties().Set("_MainTex", texture);
    Draw();
    EXPECT_TRUE(Shows({0, -0.25f, 0}, kRed));
    EXPECT_TRUE(Shows({0, 0.25f, 0}, kGreen));

    texture->SetPixel(0, 1, {0, 0, 1});
    // Only the vertices move; the object stays at the origin. Culling with the old bounds would
    // lose the card, since the camera at x = 30 no longer sees the origin.
    for (Vec3& position : card.mesh->Edit().positions) position.x += 30;
    camera.Object().SetPosition({30, 0, -10});
    Draw();
    EXPECT_TRUE(Shows({30, -0.25f, 0}, kRed));
    EXPECT_TRUE(Shows({30, 0.25f, 0}, kBlue));
}

TEST_F(Drawing, MipmapsMadeOnTheProcessorLookAsTheRasterisersOwn) {
    // A picture written whole makes its own levels; one that changes in part has the rasteriser make them.
    const TextureShape shape{.width = 64, .height = 32, .filter = TextureFilter::Mipmapped};
    const auto noise = [](int x, int y) {
        const uint32_t hash = (uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u) * 2654435761u;
        return Color{(hash >> 8 & 255) / 255.0f, (hash >> 16 & 255) / 255.0f, (hash >> 24) / 255.0f};
    };
    const auto own = Texture::Paint(shape, noise), drivers = Texture::Paint(shape, noise);
    // The id is asked for before the write, so that the write changes a picture already in use.
    drivers->Id();
    // Every row but the first is written back unchanged. The pixels stay equal and only the way
    // the levels are made differs. The bytes are copied because the span looks into the texture
    // being written.
    const auto rows = drivers->Pixels().subspan(shape.width * sizeof(uint32_t));
    drivers->Write(0, 1, shape.width, shape.height - 1, std::vector<std::byte>(rows.begin(), rows.end()));

    // At 30 m the card is less than 4 pixels high, so its 64 by 32 texels are sampled from the
    // small levels.
    auto& card = AddCard({0, 0, 20}, "#fff").Require<MeshRenderer>();
    card.Properties().Set("_MainTex", own);
    Draw();
    const Screenshot first = picture;
    card.Properties().Set("_MainTex", drivers);
    Draw();
    // Two empty pictures would also be equal, so this makes sure that the card is there.
    EXPECT_NE(Seen({0, 0, 20}), kDark);
    EXPECT_EQ(first.pixels, picture.pixels);
}

TEST_F(Drawing, SkinFollowsItsBonesByWeight) {
    SceneObject& body = game.Add(R"(
- name: Body
  SkinnedMeshRenderer: {bones: [Still, Arm], color: "#f00", materials: {shader: unlit}}
  children: [{name: Still}, {name: Arm, position: [0, 1, 0]}])");
    MeshData data = LoadAsset<Mesh>("shapes/quad")->Data();
    data.boneIndices.assign(4, {0, 1, 0, 0});
    data.boneWeights.assign(4, {0.25f, 0.75f, 0, 0});
    // Each bind pose undoes its bone's resting place. Arm rests 1 m up, hence the -1, and at rest
    // the skin lies where the mesh does.
    data.bindPoses = {Mat4(1), Compose({0, -1, 0}, kIdentity)};
    body.Require<SkinnedMeshRenderer>().mesh = std::make_shared<Mesh>(data);
    Draw();
    EXPECT_TRUE(Shows({0, 0, 0}, kRed));

    // Arm moves 4 m and carries a weight of 0.75, so the quad moves 3 m and leaves the origin
    // empty.
    body.FindChild("Arm")->SetLocalPosition({4, 1, 0});
    Draw();
    EXPECT_TRUE(Shows({0, 0, 0}, kDark));
    EXPECT_TRUE(Shows({3, 0, 0}, kRed));
}

TEST_F(Drawing, LodGroupChoosesByScreenHeightAndBias) {
    game.Add(R"(
- name: Group
  scale: 2
  LodGroup: {levels: [{screenHeight: 0.15, renderers: Fine}, {screenHeight: 0.05, renderers: Coarse}]}
  children:
    - {name: Fine, MeshRenderer: {mesh: shapes/quad, color: "#f00", materials: {shader: unlit}}}
    - {name: Coarse, MeshRenderer: {mesh: shapes/quad, color: "#0f0", materials: {shader: unlit}}})");
    // Two metres take 1.73 / distance of the height of a 60 degree view.
    const struct {
        // The bias multiplies the share of the height before it meets the thresholds. At 11 m the
        // share is 0.157, above 0.15, and at 12 m it is 0.144. At 34 m it is 0.051 and at 36 m
        // 0.048, below the last level, so nothing is drawn. At 22 m a bias of 2 turns 0.079 into
        // 0.157.
        float distance, bias;
        Vec3 seen;
    } cases[] = {{11, 1, kRed}, {12, 1, kGreen}, {34, 1, kGreen}, {36, 1, kDark}, {22, 2, kRed}};
    for (const auto& c : cases) {
        camera.Object().SetPosition({0, 0, -c.distance});
        Quality::Current().lodBias = c.bias;
        Draw();
        EXPECT_TRUE(Shows({0, 0, 0}, c.seen)) << c.distance;
    }
}

TEST_F(Drawing, InstancesAreCulledTintedAndGivenDetailOneByOne) {
    auto& wood = game.Add(R"(
- name: Wood
  InstancedRenderer:
    materials: {shader: unlit}
    levels: [{mesh: shapes/quad, distance: 15}, {mesh: {QuadMesh: {size: 3}}, distance: 30}])")
                     .Require<InstancedRenderer>();
    const auto at = [](Vec3 position, Color tint) { return Instance(Compose(position, kIdentity), tint); };
    // The distances from the camera are about 10.8, 20.4 and 35.9 m: the 1 m quad, the 3 m quad,
    // and nothing. So a point 1 m above the middle is empty on the first copy and filled on the
    // second. The fourth copy is behind the camera, which leaves two quads of two triangles.
    const Instance instances[] = {at({-4, 0, 0}, {1, 0, 0}), at({4, 0, 10}, {0, 1, 0}), at({0, 8, 25}, kWhite),
                                  at({0, 0, -20}, kWhite)};
    wood.SetInstances(instances);
    Draw();
    EXPECT_TRUE(Shows({-4, 0, 0}, kRed));
    EXPECT_TRUE(Shows({-4, 1, 0}, kDark));
    EXPECT_TRUE(Shows({4, 1, 10}, kGreen));
    EXPECT_TRUE(Shows({0, 8, 25}, kDark));

    DrawList submitted;
    wood.Submit(camera.GetView(), submitted);
    EXPECT_EQ(submitted.TriangleCount(), 4) << "the copy behind the camera costs nothing";
}

TEST_F(Drawing, PortraitFramesATemplateOnAClearGround) {
    SceneObject& original = game.Add(R"(
- {name: Ball, active: false, position: [50, 9, 0], scale: 7, MeshRenderer: {mesh: shapes/sphere, color: "#f00"}}
- {name: Night, Atmosphere: {ambientIntensity: 0, fogEnd: 1, fogStart: 0}}
- {name: Bystander, position: [50, 9, 0], scale: 9, MeshRenderer: {mesh: shapes/box}})");
    // The template is inactive, the bystander encloses it and the scene's air is dark and foggy,
    // yet the portrait must show a lit red ball alone. It reaches nearly from edge to edge of the
    // 32 pixels, while the corners stay clear.
    const auto portrait = RenderTemplatePortrait(original, {.size = 32});
    EXPECT_GT(portrait->GetPixel(16, 16).r, 0.8f);
    EXPECT_LT(portrait->GetPixel(16, 16).g, 0.1f);
    EXPECT_EQ(portrait->GetPixel(2, 16).a, 1);
    EXPECT_EQ(portrait->GetPixel(29, 16).a, 1);
    EXPECT_EQ(portrait->GetPixel(2, 2).a, 0);
    // After a step, only Ball and Bystander may remain; a copy left behind by the portrait would
    // make three.
    game.Step();
    EXPECT_EQ(FindComponents<MeshRenderer>(Inactive::Include).size(), 2u);
}

}  // namespace
}  // namespace vq
