#pragma once

#include "game/backend/core/quob_module.h"
#include "protocol/community/clan_entity.h"

namespace vq {

/// The signed-in player's clan.
class QuobClanModule : public QuobModule {
public:
    const std::string& CurrentClanID() const { return clanID_; }
    const std::string& CurrentRoleID() const { return roleID_; }
    const std::optional<ClanEntity>& CurrentClanEntity() const { return clanEntity_; }
    bool ExistInClan() const { return !clanID_.empty(); }

    /// The only writer of the membership above. Every login calls it.
    void ParseClanInfo(std::string clanID, std::string roleID, std::optional<ClanEntity> clanEntity) {
        clanID_ = std::move(clanID);
        roleID_ = std::move(roleID);
        clanEntity_ = std::move(clanEntity);
    }

private:
    std::string clanID_;
    std::string roleID_;
    std::optional<ClanEntity> clanEntity_;
};

}  // namespace vq
