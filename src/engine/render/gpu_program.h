#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/property_block.h"

namespace vq {

/// One linked program, which knows its own inputs and fetches them by name.
class GpuProgram {
public:
    enum class Stage { Vertex, Fragment, Compute };

    struct StageText {
        Stage stage;
        std::string text;
    };

    /// Returns the driver's complaints, or nothing when the program linked.
    std::string Link(std::initializer_list<StageText> stages);

    /// False until `Link` has been tried.
    bool Attempted() const { return program_.Exists(); }
    bool Linked() const { return linked_; }
    bool Reads(PropertyId id) const;

    /// Makes the program current and sets every input. An absent number is zero, an absent texture white.
    void Use(PropertyChain properties);

private:
    struct Uniform {
        PropertyId id;
        unsigned type;
        int location;
        int arraySize;
    };

    /// A sampler, image or storage block, and the unit or binding point that feeds it.
    struct Binding {
        PropertyId id;
        int unit;
    };

    void FindUniforms();
    void FindStorageBlocks();
    static void Upload(const Uniform& uniform, const PropertyValue* value);

    GlObject program_{GlObject::Kind::Program};
    bool linked_ = false;
    std::vector<Uniform> uniforms_;
    std::vector<Binding> samplers_;
    std::vector<Binding> images_;
    std::vector<Binding> storageBlocks_;
};

}  // namespace vq
