#pragma once

#include <string>
#include <string_view>

namespace vq::server {

/// `name` without the characters that show nothing or turn the direction of the text: zero-width spaces and joiners,
/// direction marks and overrides, and the like. Bytes that are not UTF-8 become U+FFFD.
std::string WithoutInvisibles(std::string_view name);

/// The form in which two names that a player could take for one another are alike: compatibility normalisation,
/// case folding, and letters of other scripts that look like Latin ones (Cyrillic "а" for "a", say) mapped to one.
std::string FoldedName(std::string_view name);

/// The same, but with the look-alike letters found before the case is folded, which turns a capital "I" that stands
/// for a small "l" into a small "i": "AIice" shares this form with "Alice", and "Iily" with "Lily". A name is taken
/// when either form is another's, as "ALICE" and "alice" share only the first.
std::string ShapedName(std::string_view name);

}  // namespace vq::server
