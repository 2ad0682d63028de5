/*
 * Gives the game access to the machine through one current `Device` and through SDL. The
 * constructor makes the instance current and the destructor saves both preference stores and
 * withdraws it, so static calls that go through `Current` are valid only in between.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include "base/error.h"
#include "base/log.h"

namespace vq {
namespace {

Device* current = nullptr;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

}  // namespace

// Members are set up in the order of their declaration, which puts `key_` before `encrypted_`:
// that store opens its file with the key while it is constructed.
Device::Device(Path dataFolder, const Clock& clock, bool desktop)
    : dataFolder_(std::move(dataFolder)),
      clock_(clock),
      desktop_(desktop),
      key_(dataFolder_ / "storage.key"),
      plain_(dataFolder_ / "preferences.json"),
      encrypted_(dataFolder_ / "preferences.sealed", &key_) {
    current = this;
}

Device::~Device() {
    plain_.Save();
    encrypted_.Save();
    current = nullptr;
}

Device& Device::Current() {
    VQ_ASSERT(current && "the engine is not running");
    return *current;
}

std::string Device::Language() {
    static const TextMap<std::string> kNames = {
        {"en", "English"},    {"de", "German"},  {"fr", "French"},  {"es", "Spanish"}, {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"}, {"pl", "Polish"},  {"nl", "Dutch"},
        {"ja", "Japanese"},   {"ko", "Korean"},  {"zh", "Chinese"}, {"ar", "Arabic"}};
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
    // SDL lists locales by preference and ends the list with a null language, so this takes the
    // first, or "C" when there is none. "de" gives "German", and a code outside the table
    // "Unknown".
    const std::string_view code = locales && locales->language ? locales->language : "C";
    return code == "C" || code == "POSIX" ? "English" : kNames.ValueOr(code, "Unknown");
}

void Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Warning("'{}' is no web address", url);
    Log::Info("opening {}", url);
    // Handlers hear of the address before the browser is tried, and also when there is no desktop.
    urlOpened.Raise(url);
    if (Current().desktop_ && SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

std::string Device::Clipboard() {
    // The temporary owner lives until the end of the statement, so the text is copied into the
    // result before it is freed.
    return SdlOwned<char>(SDL_GetClipboardText()).get();
}

}  // namespace vq
