#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

/// The hash of a name, so that look-ups made every frame compare numbers and a literal costs nothing at run time.
/// The empty name is the default value.
class NameId {
public:
    constexpr NameId() = default;
    constexpr NameId(std::string_view name) {
        for (const char letter : name) hash_ = (hash_ ^ static_cast<uint8_t>(letter)) * 0x100000001b3;
    }
    constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
    NameId(const std::string& name) : NameId(std::string_view(name)) {}

    constexpr bool operator==(const NameId&) const = default;

private:
    uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace vq
