#pragma once

#include "base/type.h"
#include "engine/ui/type/fonts.h"

namespace vq {

/// One of the Material Icons, or none. Content writes its name, such as `shopping_cart`.
struct Icon {
    /// None for the empty name. Throws `InputError` for one that the font lacks.
    static Icon Named(std::string_view name);

    std::optional<Glyph> glyph;
};

void ReadIcon(Icon& value, const Json& source, Reader&);
template <>
struct Describe<Icon> : DescribeLeaf<Icon, ReadIcon> {};

}  // namespace vq
