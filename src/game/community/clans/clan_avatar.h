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

    void Load(const std::optional<ClanAvatarInfo>& avatar);
};

/// Which layer of a complex avatar the editor changes.
enum class ClanAvatarLayer { BACKGROUND, FOREGROUND, EMBLEM };

/// Edits an avatar in a copy: a button steps a layer's picture or colour, and the preview follows.
class ClanAvatarSelector : public Component {
public:
    Ref<ClanAvatarDrawer> Preview;
    COMPONENT(ClanAvatarSelector, Preview);

    /// Starts from `avatar`, or from the first pieces when it names none. A colour below 0 counts as 0.
    void Load(const ClanAvatarInfo& avatar);
    const ClanAvatarInfo& GetAvatarInfo() const { return avatar_; }

    void NextBackground() { Step(ClanAvatarLayer::BACKGROUND, false); }
    void NextForeground() { Step(ClanAvatarLayer::FOREGROUND, false); }
    void NextEmblem() { Step(ClanAvatarLayer::EMBLEM, false); }
    void NextBackgroundColor() { Step(ClanAvatarLayer::BACKGROUND, true); }
    void NextForegroundColor() { Step(ClanAvatarLayer::FOREGROUND, true); }
    void NextEmblemColor() { Step(ClanAvatarLayer::EMBLEM, true); }
    OPERATIONS(NextBackground, NextForeground, NextEmblem, NextBackgroundColor, NextForegroundColor, NextEmblemColor);

private:
    void Step(ClanAvatarLayer layer, bool colour);

    ClanAvatarInfo avatar_;
};

}  // namespace vq
