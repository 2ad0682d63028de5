#pragma once

#include "protocol/entity_info.h"

namespace vq {

enum class ClanVisibility { OPEN, BY_REQUEST };

/// One tinted layer of a clan's avatar.
struct ColorAvatar {
    std::string AvatarID;
    int ColorID = 0;  ///< An index into `ClanIcons::ColorsToSet`.
    RECORD(ColorAvatar, AvatarID, ColorID);
};

/// Has room for both forms; `ClanIcons::DisplayMode` says which is drawn.
struct ClanAvatarInfo {
    std::string SimpleIconID;
    ColorAvatar ComplexBackground;
    ColorAvatar ComplexForeground;
    ColorAvatar ComplexEmblem;
    RECORD(ClanAvatarInfo, SimpleIconID, ComplexBackground, ComplexForeground, ComplexEmblem);
};

/// A clan's summary. Beyond id and name, it holds what the read's constraints asked for.
struct ClanEntity {
    std::string ClanID;
    std::string DisplayName;
    std::string Description;
    int MembersCount = 0;
    ClanVisibility Visibility{};
    std::optional<ClanAvatarInfo> Avatar;
    std::optional<EntityLevelInfo> LevelInfo;
    std::optional<StatisticsInfo> Statistics;
    std::optional<DataInfo> ClanData;
    RECORD(ClanEntity, ClanID, DisplayName, Description, MembersCount, Visibility, Avatar, LevelInfo, Statistics,
           ClanData);
};

}  // namespace vq
