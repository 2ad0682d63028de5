#include "game/community/clans/clan_avatar.h"

#include "game/community/clans/clan_icons.h"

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

const std::vector<IconData>& Rows(const ClanIcons& icons, ClanAvatarLayer layer) {
    switch (layer) {
        case ClanAvatarLayer::BACKGROUND: return icons.Backgrounds;
        case ClanAvatarLayer::FOREGROUND: return icons.Foregrounds;
        default: return icons.Emblems;
    }
}

ColorAvatar& LayerOf(ClanAvatarInfo& avatar, ClanAvatarLayer layer) {
    switch (layer) {
        case ClanAvatarLayer::BACKGROUND: return avatar.ComplexBackground;
        case ClanAvatarLayer::FOREGROUND: return avatar.ComplexForeground;
        default: return avatar.ComplexEmblem;
    }
}

}  // namespace

void ClanAvatarDrawer::Load(const std::optional<ClanAvatarInfo>& avatar) {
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
    Paint(Simple.Get(), any ? simple : icons.DefaultAvatar, white);
    if (!avatar) {
        for (Image* layer : {Background.Get(), Foreground.Get(), Emblem.Get()}) Paint(layer, nullptr, white);
        return;
    }
    Paint(Background.Get(), background, icons.GetColorByIndex(std::max(avatar->ComplexBackground.ColorID, 0)));
    Paint(Foreground.Get(), foreground, icons.GetColorByIndex(std::max(avatar->ComplexForeground.ColorID, 0)));
    Paint(Emblem.Get(), emblem, icons.GetColorByIndex(std::max(avatar->ComplexEmblem.ColorID, 0)));
}

void ClanAvatarSelector::Load(const ClanAvatarInfo& avatar) {
    const ClanIcons& icons = Icons();
    avatar_ = avatar;
    if (avatar_.SimpleIconID.empty() && !icons.AllSprites.empty()) avatar_.SimpleIconID = icons.AllSprites.front().ID;
    // A new avatar starts with three colours that stand apart: the list's second, ninth and fourth.
    const struct {
        ClanAvatarLayer layer;
        int colour;
    } starts[] = {{ClanAvatarLayer::BACKGROUND, 1}, {ClanAvatarLayer::FOREGROUND, 8}, {ClanAvatarLayer::EMBLEM, 3}};
    const int colours = std::max(static_cast<int>(icons.ColorsToSet.size()), 1);
    for (const auto& [layer, colour] : starts) {
        ColorAvatar& piece = LayerOf(avatar_, layer);
        const std::vector<IconData>& rows = Rows(icons, layer);
        if (piece.AvatarID.empty() && !rows.empty()) {
            piece.AvatarID = rows.front().ID;
            piece.ColorID = colour % colours;
        }
        piece.ColorID = std::max(piece.ColorID, 0);
    }
    if (Preview) Preview->Load(avatar_);
}

void ClanAvatarSelector::Step(ClanAvatarLayer layer, bool colour) {
    const ClanIcons& icons = Icons();
    ColorAvatar& piece = LayerOf(avatar_, layer);
    if (colour) {
        if (!icons.ColorsToSet.empty())
            piece.ColorID = (piece.ColorID + 1) % static_cast<int>(icons.ColorsToSet.size());
    } else {
        const std::vector<IconData>& rows = Rows(icons, layer);
        if (!rows.empty()) {
            const auto at = std::ranges::find(rows, piece.AvatarID, &IconData::ID);
            const size_t next = at == rows.end() ? 0 : (static_cast<size_t>(at - rows.begin()) + 1) % rows.size();
            piece.AvatarID = rows[next].ID;
        }
    }
    if (Preview) Preview->Load(avatar_);
}

}  // namespace vq
