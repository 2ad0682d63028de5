#pragma once

#include "base/clock.h"
#include "base/event.h"
#include "engine/device/preferences.h"

namespace vq {

/// What the game knows of the machine that it runs on, and keeps there. The engine holds the one instance.
class Device {
public:
    /// Raised for each address that `OpenUrl` is given.
    static inline Event<const std::string&> urlOpened;

    /// Without a `desktop`, addresses are only logged.
    Device(Path dataFolder, const Clock& clock, bool desktop);
    ~Device();

    static const Path& DataFolder() { return Current().dataFolder_; }
    /// Made at the first start, for whatever must not be stored in the clear.
    static const SecretKey& StorageKey() { return Current().key_; }
    static Date Now() { return Current().clock_.Now(); }
    static Duration ZoneOffset() { return Current().clock_.ZoneOffset(); }
    /// The English name of the user's language, such as "German"; "English" when none is set.
    static std::string Language();
    /// Hands an http or https address to the browser.
    static void OpenUrl(const std::string& url);
    static std::string Clipboard();

private:
    friend class Preferences;

    static Device& Current();

    const Path dataFolder_;
    const Clock& clock_;
    const bool desktop_;
    const SecretKey key_;
    Preferences plain_;
    Preferences encrypted_;
};

}  // namespace vq
