#pragma once

#include "engine/ui/image.h"
#include "protocol/community/clans.h"

namespace vq {

/// Draws a clan's avatar as `ClanIcons` says: one icon, or a tinted background, foreground and emblem over each other.
/// Without an avatar, or with one of unknown pieces, it shows the table's default.
class ClanAvatarDrawer : public Component {
public:
    Ref<Image> Simple;  ///< Also the default's.
    Ref<Image> Background;
    Ref<Image> Foreground;
    Ref<Image> Emblem;
    COMPONENT(ClanAvatarDrawer, Simple, Background, Foreground, Emblem);

    /// With a clan's id, a click on the avatar opens that clan's card.
    void Load(std::string clanID, const std::optional<ClanAvatarInfo>& avatar);
    void Load(const std::optional<ClanAvatarInfo>& avatar) { Load("", avatar); }
    void ClickAvatar();
    OPERATIONS(ClickAvatar);

private:
    std::string clanID_;
};

}  // namespace vq
