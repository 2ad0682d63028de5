/*
 * Checks shaders from their text to their result on the screen. Kernels fill buffers and images
 * that later draws read, faulty sources must be reported with their name and line, and the shaders
 * in the content folder are compiled. Most tests use Stage for the drawing; the last one needs no
 * scene and checks how picture files are decoded.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/render/compute_shader.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/guard.h"
#include "stage.h"

namespace vq {
namespace {

using Shaders = Stage;
using testing::HasSubstr;

// Two groups of 4 make 8 ids for 5 places, so both kernels compare the id with _Count before they
// touch the buffer.
constexpr std::string_view kChoose = R"(
#pragma kernel Double 4
#pragma kernel Choose 4
#include "include/append_buffer.glsl"
layout(std430, binding = 0) buffer _Places { float places[]; };
layout(std430, binding = 1) buffer _Chosen { APPEND_BUFFER(float) } chosen;
uniform int _Count;
uniform float _Least;
void Double(ivec3 id) { if (id.x < _Count) places[id.x] *= 2.0; }
void Choose(ivec3 id) { if (id.x < _Count && places[id.x] >= _Least) APPEND(chosen, places[id.x]); })";

// Each instance is moved along x by the chosen value at its own index, so the places of the quads
// show what the kernel appended.
constexpr std::string_view kDrawChosen = R"(
#pragma pass Forward
#include "include/vertex.glsl"
#include "include/append_buffer.glsl"
#ifdef VERTEX
layout(std430, binding = 2) readonly buffer _Chosen { APPEND_BUFFER(float) } chosen;
void main() { gl_Position = ToClip(aPosition + vec3(chosen.items[gl_InstanceID], 0.0, 0.0)); }
#else
out vec4 color;
void main() { color = vec4(1.0, 0.0, 0.0, 1.0); }
#endif)";

TEST_F(Shaders, AppendBufferFeedsAnIndirectDrawThatLastsOneFrame) {
    const auto quad = LoadAsset<Mesh>("shapes/quad");
    // The arguments start with 0 instances; the number comes later from the counter of the append
    // buffer.
    const auto arguments = GpuBuffer::ArgumentsFor(quad->Data().SubmeshAt(0), 0);
    const auto chosen = std::make_shared<GpuBuffer>(3, 4, GpuBuffer::Kind::Append);
    ComputeShader compute(ShaderSource("test.glsl", kChoose));
    compute.Set("_Places", GpuBuffer::From(std::vector<float>{-2, -1, 0, 1, 2}));
    compute.Set("_Chosen", chosen);
    compute.Set("_Count", 5);
    // The kernels have no such name, and setting it must not disturb them.
    compute.Set("_Unknown", 1.0f);
    // Double runs once, which turns the places into -4, -2, 0, 2 and 4 before any are chosen.
    compute.Dispatch(0, 2);
    const auto choose = [&](float least) {
        // Without the reset, the count would go on from the previous choice.
        chosen->ResetCounter();
        compute.Set("_Least", least);
        compute.Dispatch(compute.FindKernel("Choose"), 2);
        chosen->CopyCounterTo(*arguments);
        return arguments->Read<DrawArguments>()[0].instanceCount;
    };
    // All 5 values pass the limit, but the buffer holds 3.
    EXPECT_EQ(choose(-9), 3u) << "the counter stops at the capacity";
    EXPECT_EQ(choose(1), 2u);

    const auto material = std::make_shared<Material>(ShaderOf(kDrawChosen));
    material->Set("_Chosen", chosen);
    // The bounds are given by hand because the vertex shader moves the quads where the mesh's own
    // bounds do not reach. The last choice left 2 and 4, so only those places turn red.
    RenderPipeline::Queue({quad, material, Bounds::Around(Vec3(0), Vec3(20)), arguments});
    Draw();
    for (const float x : {-4, -2, 0, 2, 4}) EXPECT_TRUE(Shows({x, 0, 0}, x > 0 ? kRed : kDark)) << x;
    // Nothing is queued again, so the second frame must be empty.
    Draw();
    EXPECT_TRUE(Shows({2, 0, 0}, kDark));
}

TEST_F(Shaders, KernelWritesAnImageThatADrawSamples) {
    const auto image = std::make_shared<Texture>(TextureShape{8, 8, TextureFormat::Rgba16F});
    ComputeShader compute(ShaderSource("test.glsl", R"(
#pragma kernel Fill 8 8
layout(rgba16f, binding = 1) writeonly uniform image2D _Image;
void Fill(ivec3 id) { imageStore(_Image, id.xy, vec4(0.0, 1.0, 0.0, 1.0)); })"));
    compute.Set("_Image", image);
    // One group of 8 by 8 covers the whole image. The test sets no memory barrier, so the engine
    // must make the written texels visible to the draw.
    compute.Dispatch(0, 1);
    AddCard({0, 0, 0}, "#fff").Require<Renderer>().Properties().Set("_MainTex", image);
    Draw();
    EXPECT_TRUE(Shows({0, 0, 0}, kGreen));
}

TEST_F(Shaders, BrokenOneIsNamedOnceAndTheFrameGoesOn) {
    AddCard({0, 0, 0}, "#f00");
    // The mistake is on the third line. The include before it must not shift the count, so the
    // message has to say 0:3.
    const auto broken = ShaderOf("#pragma pass Forward\n#include \"include/camera.glsl\"\nvoid main() { nonsense; }");
    AddCard({0, 0, -1}, "#fff").Require<Renderer>().SetMaterial(std::make_shared<Material>(broken));
    Draw();
    Draw();
    EXPECT_TRUE(Shows({0, 0, 0}, kRed));
    // The broken shader is in use for two frames but counts as one failure, and the card behind it
    // still shows.
    EXPECT_EQ(Guard::TakeFailures(), 1);
    EXPECT_THAT(game.Logged(), testing::AllOf(HasSubstr("shaders/test.glsl"), HasSubstr("0:3"), HasSubstr("nonsense")));

    for (const char* line : {"#include \"absent.glsl\"", "#pragma pass A blend=Wrong", "#pragma kernel K many"})
        EXPECT_THAT([&] { ShaderOf(std::string("\n") + line); },
                    testing::ThrowsMessage<InputError>(HasSubstr("test.glsl:2")));
}

TEST_F(Shaders, EveryPassAndKernelOfTheContentCompiles) {
    const Path folder = ContentFolder() / "shaders";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        // Files under include are pieces for other shaders and do not compile alone.
        if (file.path().extension() != ".glsl" || name.find("include/") != name.npos) continue;
        const auto shader = Shader::Named(name);
        const ShaderSource& source = shader->Source();
        PropertyBlock everything;
        // Each pass is built twice, once without keywords and once with all of its variants on
        // except _Instances.
        for (const std::string& variant : source.variants) everything.SetKeyword(variant, variant != "_Instances");
        for (int pass = 0; pass < std::ssize(source.passes); ++pass) {
            EXPECT_TRUE(shader->Program(pass, {})) << name;
            EXPECT_TRUE(shader->Program(pass, std::array{&std::as_const(everything)})) << name;
        }
        for (const ShaderSource::Kernel& kernel : source.kernels) {
            GpuProgram program;
            source.LinkKernel(program, kernel);
            EXPECT_TRUE(program.Linked()) << name;
        }
    }
}

TEST(Texture, DecodesPicturesAndRefusesOtherBytes) {
    const TemporaryFolder folder;
    Screenshot{{1, 2}, {0xFF0000FF, 0xFF00FF00}}.SavePng(folder / "picture.png");
    const std::string file = *ReadFile(folder / "picture.png");
    const auto texture = Texture::Decode(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(0, 0).Rgb(), kRed);
    EXPECT_EQ(texture->GetPixel(0, 1).Rgb(), kGreen);

    std::string huge = file;
    // A PNG has 8 bytes of signature and 8 of chunk length and type before the width, which is
    // stored with its high byte first. Setting byte 17 turns a width of 1 into 65537.
    huge[17] = 1;  // The second byte of the width.
    for (const std::string& bytes : {std::string(), std::string("<html>"), file.substr(0, 40), huge})
        EXPECT_FALSE(Texture::Decode(bytes));
}

}  // namespace
}  // namespace vq
