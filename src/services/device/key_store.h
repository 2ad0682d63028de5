#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vq {

/// Keeps secrets on this device, under the installation's own key.
class KeyStore {
public:
    /// A random text, made on first use and the same ever after. Throws `InputError` when it cannot be stored.
    static std::string Secret(std::string_view name);

    /// A form of `plain` that is safe to write into a file.
    static std::string Protect(std::string_view plain);
    /// None for what was changed, or protected on another installation.
    static std::optional<std::string> Unprotect(std::string_view protectedText);
};

}  // namespace vq
