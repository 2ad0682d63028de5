#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/type.h"

namespace vq {

/// One of the up to 32 layers that content/project.yaml names. Cameras and casts choose objects by layer.
class Layer {
public:
    Layer() = default;
    /// Throws `InputError` for a name that the project does not have.
    static Layer Named(std::string_view name);
    static void SetNames(std::vector<std::string> names);

    int Index() const { return index_; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index_ = 0;
};

/// A set of layers. Content writes `all`, a name, a list of names, or `{except: names}`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(Layer layer) { return {1u << layer.Index()}; }
    static LayerMask Of(std::string_view name) { return Of(Layer::Named(name)); }

    bool Contains(Layer layer) const { return bits >> layer.Index() & 1; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

void ReadLayer(Layer& value, const Json& source, Reader&);
void ReadLayerMask(LayerMask& value, const Json& source, Reader&);
template <>
struct Describe<Layer> : DescribeLeaf<Layer, ReadLayer> {};
template <>
struct Describe<LayerMask> : DescribeLeaf<LayerMask, ReadLayerMask> {};

}  // namespace vq
