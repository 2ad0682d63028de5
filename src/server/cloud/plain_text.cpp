#include "server/cloud/plain_text.h"

#include "server/cloud/accounts/name_folding.h"
#include "server/cloud/refusal.h"

namespace vq::server {
namespace {

/// Control characters, C0, DEL and C1, and the line and paragraph separators. In UTF-8 the first two stand for
/// themselves, and the others have forms of their own that no other character's bytes hold.
bool HasBreakOrControl(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < ' ' || byte == 0x7F) return true;
        const std::string_view rest = text.substr(at + 1);
        const auto next = rest.empty() ? 0u : static_cast<unsigned char>(rest[0]);
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
        if (byte == 0xE2 && (rest.starts_with("\x80\xA8") || rest.starts_with("\x80\xA9"))) return true;
    }
    return false;
}

}  // namespace

std::string RequirePlainText(std::string_view text, std::string_view what) {
    if (HasBreakOrControl(text))
        Refuse(ServiceCode::InvalidParams, ErrorCode::INVALID_INPUT,
               fmt::format("{} may hold no line breaks or control characters", what));
    return WithoutStrayInvisibles(text);
}

}  // namespace vq::server
