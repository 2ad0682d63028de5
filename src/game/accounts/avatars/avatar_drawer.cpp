#include "game/accounts/avatars/avatar_drawer.h"

#include "base/error.h"
#include "base/log.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/profile_config_data.h"
#include "game/backend/core/cache_utils.h"
#include "game/backend/core/config/icons_data.h"
#include "services/http/http_client.h"

namespace vq {
namespace {

using enum AvatarDisplayOptions;

constexpr Color kOnline = Color::Hex(0x00ff00);
constexpr Color kOffline = Color::Hex(0xff0000);
constexpr int kHttpOk = 200;

const ProfileConfigData& Config() {
    return QuobScriptable::Get<ProfileConfigData>();
}

void Cache(std::string_view key, std::string_view picture) {
    try {
        CacheUtils::Save(key, picture);
    } catch (const InputError& error) {
        Log::Warning("An avatar was not cached: {}", error.what());
    }
}

}  // namespace

void AvatarDrawer::OnCreate() {
    if (OnlineImage) OnlineImage->Object().SetActive(false);
}

void AvatarDrawer::LoadProfileAvatar(const std::string& profileID, const std::optional<AvatarInfo>& info) {
    StopLoading();
    DisplayDefaultAvatar();
    if (!info || Config().AvatarDisplay == ONLY_DEFAULT) return;
    if (Config().AvatarDisplay == LOAD_AVATAR_SPRITE) return DisplaySpriteAvatar(info->AvatarID);
    DisplayCached(profileID);
    LoadAvatarFromUrl(info->AvatarURL, profileID);
}

void AvatarDrawer::LoadProfileAvatar(const std::string& profileID) {
    LoadProfileAvatar(profileID, std::nullopt);
    IProfile& profiles = QuobModule::Get<IProfile>();
    if (Config().AvatarDisplay == LOAD_AVATAR_SPRITE) {
        const auto draw = [this](const QuobGetProfileAvatarIDResult& result) { DisplaySpriteAvatar(result.AvatarID); };
        profiles.GetProfileAvatarID(profileID, {&reads_, draw});
    } else if (Config().AvatarDisplay == LOAD_AVATAR_URL) {
        DisplayCached(profileID);
        const auto draw = [=, this](const QuobGetProfileResult& result) {
            LoadProfileAvatar(profileID, result.Avatar);
        };
        profiles.GetProfileDetail({{profileID}, {.LoadAvatar = true}}, {&reads_, draw});
    }
}

void AvatarDrawer::LoadAvatarFromUrl(const std::string& url, const std::string& profileID) {
    if (Config().AvatarDisplay != LOAD_AVATAR_URL) return;
    StopLoading();
    StartRoutine(DisplayFromUrl(url, profileID));
}

Routine AvatarDrawer::DisplayFromUrl(std::string url, std::string profile) {
    if (url.empty()) co_return;
    // The address is another player's choice, and must not name a file on this device.
    if (!IsWebAddress(url)) co_return DisplayDefaultAvatar();
    if (DisplayCached(url)) co_return;

    HttpResponse response;
    HttpClient client;
    client.Send({.url = url}, [&](HttpResponse answer) { response = std::move(answer); });
    for (; !client.IsIdle(); client.Poll()) co_await NextFrame();

    std::shared_ptr<Texture> texture = response.status == kHttpOk ? Texture::Decode(response.body) : nullptr;
    if (!texture) co_return DisplayDefaultAvatar();
    if (Config().UseCacheForAvatars) {
        Cache(url, response.body);
        Cache(profile, response.body);
    }
    DisplayTexture(std::move(texture));
}

bool AvatarDrawer::DisplayCached(std::string_view key) {
    const std::shared_ptr<Texture> texture = Config().UseCacheForAvatars ? CacheUtils::GetTexture(key) : nullptr;
    if (texture) DisplayTexture(texture);
    return texture != nullptr;
}

void AvatarDrawer::DisplayTexture(std::shared_ptr<Texture> texture) {
    AvatarImage->SetSprite(std::make_shared<Sprite>(std::move(texture)));
}

void AvatarDrawer::DisplayDefaultAvatar() {
    AvatarImage->SetSprite(Config().DefaultAvatar);
}

void AvatarDrawer::DisplaySpriteAvatar(const std::string& avatarID) {
    const std::shared_ptr<Sprite> sprite = QuobScriptable::Get<AvatarIcons>().GetSprite(avatarID);
    if (!sprite) return DisplayDefaultAvatar();
    AvatarImage->SetSprite(sprite);
}

void AvatarDrawer::DrawOnlineStatus(const std::optional<OnlineStatusData>& info) {
    if (!Config().EnableOnlineStatus || !OnlineImage) return;
    OnlineImage->Object().SetActive(true);
    OnlineImage->SetColor(info && info->IsOnline ? kOnline : kOffline);
}

void AvatarDrawer::ClickAvatar() {
    if (!profileID_.empty()) OpenCard(profileID_);
}

void AvatarDrawer::StopLoading() {
    StopAllRoutines();
    reads_.EndLifetime();
}

}  // namespace vq
