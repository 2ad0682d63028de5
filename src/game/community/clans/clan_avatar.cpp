/*
 * Turns a clan's stored avatar ids into sprites and colours for up to four images. `Load` first
 * looks up the sprites for the current display mode, then decides whether the default picture is
 * needed, and last paints every image, so nothing remains from an earlier clan.
 */
#include "game/community/clans/clan_avatar.h"

#include "game/community/clans/clan_icons.h"
#include "game/community/clans/clan_screens.h"

namespace vq {
namespace {

const ClanIcons& Icons() {
    return QuobScriptable::Get<ClanIcons>();
}

// A missing image is skipped, and a missing sprite hides the image's object, so callers can pass
// whatever the lookup gave.
void Paint(Image* image, const std::shared_ptr<Sprite>& sprite, Color colour) {
    if (!image) return;
    image->Object().SetActive(sprite != nullptr);
    if (!sprite) return;
    image->SetSprite(sprite);
    image->SetColor(colour);
}

}  // namespace

void ClanAvatarDrawer::Load(std::string clanID, const std::optional<ClanAvatarInfo>& avatar) {
    clanID_ = std::move(clanID);
    const ClanIcons& icons = Icons();
    const Color white{1, 1, 1, 1};
    std::shared_ptr<Sprite> simple, background, foreground, emblem;
    // In simple mode an icon that the table lacks draws nothing; no icon at all draws the default.
    const bool simpleMode = icons.DisplayMode == ClanAvatarViewMode::SIMPLE;
    const bool noSimpleIcon = !avatar || avatar->SimpleIconID.empty();
    if (simpleMode && !noSimpleIcon) simple = icons.GetSimpeIcon(avatar->SimpleIconID);
    if (avatar && !simpleMode) {
        background = icons.GetBackgroundIcon(avatar->ComplexBackground.AvatarID);
        foreground = icons.GetForegroundIcon(avatar->ComplexForeground.AvatarID);
        emblem = icons.GetEmblemIcon(avatar->ComplexEmblem.AvatarID);
    }
    // A layered avatar without a single known layer falls back to the default picture rather than to nothing.
    const bool defaultPicture = simpleMode ? noSimpleIcon : !(background || foreground || emblem);
    // In layered mode with at least one known layer, `simple` is still null here, so this image is
    // hidden. With none known, it shows the default and the three layers are hidden below.
    Paint(AvatarImage.Get(), defaultPicture ? icons.DefaultAvatar : simple, white);
    // Without an avatar there are no colour ids to read, so the layers are hidden with a
    // placeholder white.
    if (!avatar) {
        for (Image* layer : {BackgroundImage.Get(), ForegroundImage.Get(), EmblemImage.Get()})
            Paint(layer, nullptr, white);
        return;
    }
    Paint(BackgroundImage.Get(), background, icons.GetColorByIndex(avatar->ComplexBackground.ColorID));
    Paint(ForegroundImage.Get(), foreground, icons.GetColorByIndex(avatar->ComplexForeground.ColorID));
    Paint(EmblemImage.Get(), emblem, icons.GetColorByIndex(avatar->ComplexEmblem.ColorID));
}

void ClanAvatarDrawer::ClickAvatar() {
    if (!clanID_.empty()) ClanInfoForm::ShowClanInfo(clanID_);
}

}  // namespace vq
