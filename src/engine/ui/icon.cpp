/*
 * Finds an icon by name, with the empty name meaning none, and reads one from JSON, where null
 * counts as empty and an unknown name fails at its source.
 */
#include "engine/ui/icon.h"

#include "base/error.h"
#include "base/json.h"

namespace vq {

Icon Icon::Named(std::string_view name) {
    if (name.empty()) return {};
    const Icon icon{FindIcon(name)};
    if (!icon.glyph) throw InputError("there is no icon '{}'", name);
    return icon;
}

void ReadIcon(Icon& value, const Json& source, Reader&) {
    const std::string name = source.IsNull() ? "" : source.AsText();
    try {
        value = Icon::Named(name);
    } catch (const InputError& error) {
        source.Fail(error.what());
    }
}

}  // namespace vq
