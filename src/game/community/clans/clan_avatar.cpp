#include "game/community/clans/clan_avatar.h"

#include "game/community/clans/clan_icons.h"
#include "game/community/clans/clan_screens.h"

namespace vq {
namespace {

const ClanIcons& Icons() {
    return QuobScriptable::Get<ClanIcons>();
}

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
    if (avatar && icons.DisplayMode == ClanAvatarViewMode::SIMPLE) simple = icons.GetSimpeIcon(avatar->SimpleIconID);
    if (avatar && icons.DisplayMode == ClanAvatarViewMode::COMPLEX) {
        background = icons.GetBackgroundIcon(avatar->ComplexBackground.AvatarID);
        foreground = icons.GetForegroundIcon(avatar->ComplexForeground.AvatarID);
        emblem = icons.GetEmblemIcon(avatar->ComplexEmblem.AvatarID);
    }
    const bool any = simple || background || foreground || emblem;
    Paint(AvatarImage.Get(), any ? simple : icons.DefaultAvatar, white);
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
