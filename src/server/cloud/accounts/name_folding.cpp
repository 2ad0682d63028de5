/*
 * Turns names into keys under which names that look alike are equal, with ICU doing the Unicode
 * work. The public functions first drop invisible characters through Visible. The two that make
 * keys then normalise, map look-alikes through one shared spoof checker and end in Folded. The
 * keys serve for comparing, not for showing.
 */
#include "server/cloud/accounts/name_folding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace vq::server {
namespace {

void Require(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode text could not be folded: ") + u_errorName(status));
}

bool IsInvisible(UChar32 symbol) {
    // The category alone is not enough: the Hangul filler U+3164 counts as a letter, yet shows
    // nothing and is default-ignorable.
    return u_charType(symbol) == U_FORMAT_CHAR || u_hasBinaryProperty(symbol, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_hasBinaryProperty(symbol, UCHAR_BIDI_CONTROL);
}

icu::UnicodeString Visible(std::string_view name) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), int32_t(name.size())));
    icu::UnicodeString kept;
    // Steps by code point, as a symbol beyond U+FFFF takes two units that must stay together.
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 symbol = text.char32At(at);
        if (!IsInvisible(symbol)) kept.append(symbol);
    }
    return kept;
}

const icu::Normalizer2& CaseFolding() {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this instance, so it must not be deleted.
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    Require(status);
    return *folding;
}

/// Once set up, the checker is only read, which any number of threads may do at once.
const USpoofChecker& Checker() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&status), uspoof_close);
        // If this throws, the static stays unset and the next call tries again.
        Require(status);
        return made;
    }();
    return *checker;
}

/// Letters of other scripts, and letters and runs that look like one, mapped to one letter each, as written.
icu::UnicodeString Skeleton(const icu::UnicodeString& text, UErrorCode& status) {
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&Checker(), 0, text, skeleton, &status);
    return skeleton;
}

// "B0b" is folded to "b0b", its skeleton is "bOb", and the second folding makes that "bob".
std::string Folded(const icu::UnicodeString& visible) {
    const icu::Normalizer2& folding = CaseFolding();
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing when handed a failed status, so one check after the last call covers
    // them all.
    const icu::UnicodeString skeleton = Skeleton(folding.normalize(visible, status), status);
    // The look-alikes map to letters of either case, so the case is folded once more.
    const icu::UnicodeString key = folding.normalize(skeleton, status);
    Require(status);
    std::string text;
    return key.toUTF8String(text);
}

}  // namespace

std::string WithoutInvisibles(std::string_view name) {
    std::string text;
    return Visible(name).toUTF8String(text);
}

std::string FoldedName(std::string_view name) {
    return Folded(Visible(name));
}

std::string ShapedName(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compatibility = icu::Normalizer2::getNFKCInstance(status);
    Require(status);
    // Plain NFKC keeps the case, so the skeleton still sees a capital "I" and can map it to "l".
    const icu::UnicodeString shaped = Skeleton(compatibility->normalize(Visible(name), status), status);
    Require(status);
    return Folded(shaped);
}

}  // namespace vq::server
