/*
 * Turns a key's name in content into a Key by asking SDL for its scancode, and fails on unknown
 * names and codes outside kKeyCount.
 */
#include "engine/input/key.h"

#include <SDL_keyboard.h>

#include "base/fields.h"

namespace vq {

void ReadKey(Key& value, const Json& source, Reader&) {
    const std::string name = FromContent<std::string>(source);
    const size_t code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN || code >= kKeyCount) source.Fail("'" + name + "' is no key");
    value = Key(code);
}

}  // namespace vq
