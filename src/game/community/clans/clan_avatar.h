#pragma once

#include "engine/ui/image.h"
#include "protocol/community/clans.h"

namespace vq {

/// Draws a clan's avatar as `ClanIcons` says: one icon, or a tinted background, foreground and emblem over each other.
/// Without an avatar, or with one of unknown pieces, it shows the table's default.
class ClanAvatarDrawer : public Component {
public:
    Ref<Image> AvatarImage;  ///< The simple icon, and the default.
    Ref<Image> BackgroundImage;
    Ref<Image> ForegroundImage;
    Ref<Image> EmblemImage;
    COMPONENT(ClanAvatarDrawer, AvatarImage, BackgroundImage, ForegroundImage, EmblemImage);

    /// With a clan's id, a click on the avatar opens that clan's card.
    void Load(std::string clanID, const std::optional<ClanAvatarInfo>& avatar);
    void Load(const std::optional<ClanAvatarInfo>& avatar) { Load("", avatar); }
    /// The table's default avatar alone.
    void DisplayDefaultAvatar() { Load(ClanID(), std::nullopt); }
    void ClickAvatar();
    OPERATIONS(ClickAvatar);

    const std::string& ClanID() const { return clanID_; }

private:
    std::string clanID_;
};

}  // namespace vq
