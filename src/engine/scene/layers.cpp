/*
 * Keeps the project's layer names and turns names in content into a `Layer` or a `LayerMask`. An
 * index is a position in the list, so `SetNames` must come before the first lookup.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/fields.h"

namespace vq {
namespace {

std::vector<std::string> layerNames;

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    if (found == layerNames.end())
        throw InputError("'{}' is none of the layers: {}", name, fmt::join(layerNames, ", "));
    Layer layer;
    layer.index_ = found - layerNames.begin();
    return layer;
}

void Layer::SetNames(std::vector<std::string> names) {
    // Each layer needs its own bit in the 32-bit mask.
    if (names.size() > 32) throw InputError("a project has at most 32 layers");
    layerNames = std::move(names);
}

void ReadLayer(Layer& value, const Json& source, Reader&) {
    const std::string& name = source.AsText();
    try {
        value = Layer::Named(name);
    } catch (const InputError& error) {
        source.Fail(error.what());
    }
}

void ReadLayerMask(LayerMask& value, const Json& source, Reader& reader) {
    value = {};
    if (source == "all") {
        value = LayerMask::All();
    } else if (const Json* excepted = source.Find("except")) {
        // Reads the inner names first, then inverts all 32 bits: excepting the layer at index 2
        // turns 0x4 into 0xFFFFFFFB.
        ReadLayerMask(value, *excepted, reader);
        value = ~value;
    } else {
        for (const Layer layer : FromContent<std::vector<Layer>>(source)) value = value | LayerMask::Of(layer);
    }
}

}  // namespace vq
