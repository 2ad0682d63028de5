#include "app/app.h"

#include "app/quick_sign_in.h"
#include "app/types.h"
#include "engine/content/scenes.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "services/device/desktop/desktop_services.h"

namespace vq {
namespace {

/// The host part of a server's address, where its relay is too.
std::string HostOf(std::string_view url) {
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    if (url.starts_with('[')) return std::string(url.substr(1, url.find(']') - 1));
    return std::string(url.substr(0, url.find_first_of(":/")));
}

/// Those that are otherwise reached only through the sign-in scene.
constexpr std::string_view kScenesOfAPlayer[] = {"island", "winter", "lava", "wilds", "lobby"};

}  // namespace

// The types come first, since the engine starts from content that names them.
App::App(Options options)
    : options_(std::move(options)),
      prefetch_(options_.scene),
      cloud_(options_),
      engine_((RegisterAllTypes(), options_.engine)) {
    if (!options_.server.empty()) realtime_.settings.host = HostOf(options_.server);
    DesktopServices::Get().ads.fill = options_.houseAds;
    // The game's own default of a half suits phones.
    if (!ZyvPrefBase::HasKey("renderscale")) ZyvPrefBase::SetFloat("renderscale", 1);
    if (options_.scene.empty()) return;
    Scenes::Load(options_.scene);
    if (std::ranges::count(kScenesOfAPlayer, options_.scene)) QuickSignIn();
    Scenes::FinishPendingLoad();
}

void App::Run() {
    const bool captures = !options_.screenshot.empty();
    if (options_.frames) {
        for (int frame = captures; frame < *options_.frames && !Engine::IsQuitRequested(); ++frame) {
            engine_.StepFrame(kFixedFrame);
        }
    } else {
        engine_.Run();
    }
    if (captures) engine_.CaptureFrame(kFixedFrame).SavePng(options_.screenshot);
    prefetch_.Save();
}

}  // namespace vq
