/*
 * Refuses the whole text for a single control byte, and otherwise returns it without its invisible
 * characters.
 */
#include "server/cloud/plain_text.h"

#include <algorithm>

#include "server/cloud/accounts/name_folding.h"
#include "server/cloud/refusal.h"

namespace vq::server {

std::string RequirePlainText(std::string_view text, std::string_view what) {
    // In UTF-8 these bytes stand only for themselves.
    const auto isControl = [](unsigned char symbol) { return symbol < ' ' || symbol == 0x7F; };
    if (std::ranges::any_of(text, isControl))
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               fmt::format("{} may hold no line breaks or control characters", what));
    return WithoutInvisibles(text);
}

}  // namespace vq::server
