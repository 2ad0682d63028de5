#include "engine/render/shader_source.h"

#include "base/enum_names.h"
#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/scene/guard.h"

namespace vq {
namespace {

using Words = std::span<const std::string_view>;

// GLSL wants `#version` before everything else, so the string opens with it and each stage's text
// opens with the string. Precision is stated because GLSL ES gives fragment shaders no default for
// floats, nor for several of these sampler and image types.
constexpr std::string_view kPreamble = R"(#version 310 es
#extension GL_OES_shader_image_atomic : enable
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp isampler2D;
precision highp sampler2DArray;
precision highp sampler2DShadow;
precision highp image2D;
precision highp iimage2D;
precision highp image2DArray;
)";

std::optional<std::string> ReadShaderFile(const std::string& file) {
    return ReadFile(ContentFolder() / "shaders" / file);
}

template <class Enum>
Enum ParseChoice(std::string_view word) {
    const auto& names = kEnumNames<Enum>;
    const auto found = std::ranges::find(names, word);
    if (word.empty() || found == names.end()) throw InputError("\"{}\" is not a known choice", word);
    // A name's index becomes the enumerator's value, so the table has to follow the order of the
    // enum, counted from 0.
    return static_cast<Enum>(found - names.begin());
}

// `numbers` arrives holding the defaults, and words replace them from the front: "8 8" over 1, 1,
// 1 gives 8, 8, 1.
template <class Number, size_t kMost>
std::array<Number, kMost> ParseNumbers(Words words, std::array<Number, kMost> numbers) {
    if (words.size() > kMost) throw InputError("expected at most {} numbers", kMost);
    for (size_t i = 0; i < words.size(); ++i) {
        const auto number = ParseNumber<Number>(words[i]);
        if (!number) throw InputError("\"{}\" is not a number", words[i]);
        numbers[i] = *number;
    }
    return numbers;
}

RenderState ParseState(Words settings) {
    RenderState state;
    for (const std::string_view setting : settings) {
        // Without an "=", `find` gives `npos`, and adding 1 wraps to 0. The value is then the
        // whole word, and the last branch refuses the setting.
        const std::string_view value = setting.substr(setting.find('=') + 1);
        if (setting.starts_with("blend=")) {
            state.blend = ParseChoice<BlendMode>(value);
        } else if (setting.starts_with("cull=")) {
            state.cull = ParseChoice<CullMode>(value);
        } else if (setting.starts_with("depthTest=")) {
            state.depthTest = ParseChoice<DepthTest>(value);
        } else if (setting == "depthWrite=false") {
            state.depthWrite = false;
        } else {
            throw InputError("\"{}\" is none of blend=, cull=, depthTest= and depthWrite=false", setting);
        }
    }
    return state;
}

}  // namespace

std::optional<ShaderSource> ShaderSource::Find(std::string_view name) {
    const std::string file = std::string(name) + ".glsl";
    const auto text = ReadShaderFile(file);
    if (!text) return std::nullopt;
    return ShaderSource(file, *text);
}

void ShaderSource::Expand(const std::string& file, std::string_view text) {
    const size_t fileNumber = files_.size();
    // Listed before its lines are walked, so that a file which includes itself, directly or
    // through another, is skipped by `Include`.
    files_.push_back(file);
    text_ += fmt::format("#line 1 {}\n", fileNumber);
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) try {
            ++lineNumber;
            // The comment is cut off for reading the words only; the line itself is copied whole.
            std::vector<std::string_view> words = Split(line.substr(0, line.find("//")), ' ');
            std::erase(words, "");
            if (words.size() == 2 && words[0] == "#include") {
                Include(std::string(words[1].substr(1, words[1].size() - 2)));
                text_ += fmt::format("#line {} {}", lineNumber + 1, fileNumber);
            } else if (words.size() < 3 || words[0] != "#pragma" || !ReadPragma(words)) {
                text_ += line;
            }
            text_ += '\n';
        } catch (const InputError& error) {
            // Each level of inclusion adds its own place in front, so the message leads from the
            // outermost file to the faulty line.
            throw InputError("shaders/{}:{}: {}", file, lineNumber, error.what());
        }
}

void ShaderSource::Include(const std::string& file) {
    // A file is expanded once for each source, however many others include it.
    if (std::ranges::count(files_, file) > 0) return;
    const auto text = ReadShaderFile(file);
    if (!text) throw InputError("there is no file shaders/{}", file);
    Expand(file, *text);
}

bool ShaderSource::ReadPragma(const std::vector<std::string_view>& words) {
    const std::string_view kind = words[1];
    const std::string subject(words[2]);
    // `Expand` passes at least three words, so `rest` may be empty but never starts beyond the
    // end.
    const Words rest = Words(words).subspan(3);
    if (kind == "pass") {
        passes.push_back({subject, ParseState(rest)});
    } else if (kind == "kernel") {
        kernels.push_back({subject, ParseNumbers(rest, std::array{1, 1, 1})});
    } else if (kind == "variants") {
        // Starts at the subject, which is itself the first of the properties.
        variants.insert(variants.end(), words.begin() + 2, words.end());
    } else if (kind == "default") {
        // Missing components are 0: "1 0.5" gives 1, 0.5, 0, 0.
        const auto [x, y, z, w] = ParseNumbers(rest, std::array<float, 4>{});
        defaults.Set(subject, Vec4(x, y, z, w));
    } else if (kind == "queue") {
        // The last queue read wins, those in included files among them.
        queue = ParseChoice<RenderQueue>(subject);
    } else {
        return false;
    }
    return true;
}

void ShaderSource::LinkPass(GpuProgram& program, const std::string& defines) const {
    const auto textFor = [&](std::string_view stage, std::string_view direction) {
        // Both stages compile the same text and tell themselves apart by `VERTEX` and `FRAGMENT`.
        // A declaration that begins with `VARYING` becomes an output of the first and an input of
        // the second.
        return fmt::format("{}#define {}\n#define VARYING {}\n{}{}", kPreamble, stage, direction, defines, text_);
    };
    ReportFailure(program.Link({{GpuProgram::Stage::Vertex, textFor("VERTEX", "out")},
                                {GpuProgram::Stage::Fragment, textFor("FRAGMENT", "in")}}));
}

void ShaderSource::LinkKernel(GpuProgram& program, const Kernel& kernel) const {
    const auto [x, y, z] = kernel.groupSize;
    // The kernel is an ordinary function taking an `ivec3`, and the `main` added at the end calls
    // it by name. Doubled braces are literal ones to the formatter. Since all kernels of a file
    // share its text, `KERNEL_` with the name tells which is being built.
    const std::string text = fmt::format(
        "{0}#define COMPUTE\n#define KERNEL_{1}\nlayout(local_size_x = {2}, local_size_y = {3}, local_size_z = {4}) "
        "in;\n"
        "{5}void main() {{ {1}(ivec3(gl_GlobalInvocationID)); }}\n",
        kPreamble, kernel.name, x, y, z, text_);
    ReportFailure(program.Link({{GpuProgram::Stage::Compute, text}}));
}

void ShaderSource::ReportFailure(const std::string& complaints) const {
    if (complaints.empty()) return;
    std::string legend;
    // Gives a key such as " 0=a.glsl 1=b.glsl", because `#line` passes the driver numbers and not
    // names.
    for (size_t number = 0; number < files_.size(); ++number) legend += fmt::format(" {}={}", number, files_[number]);
    Guard::Report("compiling shaders/" + File(), fmt::format("(files:{})\n{}", legend, complaints));
}

}  // namespace vq
