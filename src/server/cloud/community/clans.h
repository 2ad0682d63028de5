#pragma once

#include "protocol/community/clans.h"
#include "server/cloud/call.h"

namespace vq::server {

/// What the clans' rules share, and what other features may ask of a clan.
namespace Clans {

struct Membership {
    std::string clanID;
    std::string roleID;
};

/// The clan of `profile`, if any.
std::optional<Membership> MembershipOf(Call& call, std::string_view profile);

/// Makes a clan with `Call::profile` as its owner.
FunctionCreateClanResult Create(Call& call, const FunctionCreateClanRequest& request);
/// Makes `profile` a member, which drops the invitations and requests that they hold elsewhere.
void Admit(Call& call, const std::string& clanID, const std::string& profile, std::string_view roleID);

/// Refuses an unknown clan (58).
void RequireClan(Call& call, std::string_view clanID);
bool Exists(Call& call, std::string_view clanID);
/// Refuses an unknown clan (58) and a caller who is not one of its members (59). Returns the caller's role.
std::string RequireMember(Call& call, std::string_view clanID);
/// As `RequireMember`, and refuses a role without `permission` (60).
std::string RequireRight(Call& call, std::string_view clanID, ClanRolePermission permission);

/// The clan's summary, with what `constraints` ask for.
ClanEntity Describe(Call& call, std::string_view clanID, const QuobClanConstraints& constraints);

int MemberCount(Call& call, std::string_view clanID);
std::vector<std::string> MemberIDs(Call& call, std::string_view clanID);

/// The clan's value of a statistic; 0 when it has none.
int StatisticOf(Call& call, std::string_view clanID, std::string_view statistic);
/// The `count` clans with the most of a statistic, the best first. A clan without it has no place.
std::vector<std::string> TopClans(Call& call, std::string_view statistic, int count);
/// Adds `amount` (1 or more, times the table's multiplier) to "ClanExp", runs each level's events that it reaches and
/// pays each member that level's reward, once for each player and level.
FunctionAddExpirienceResult AddExperience(Call& call, const std::string& clanID, int amount);
LevelInfo LevelOf(Call& call, std::string_view clanID);

/// Carries out the title's actions for the clan.
void RunActions(Call& call, const std::string& clanID, const ClanEventContainer& actions);

/// Deletes the clan's tasks and progress; the tasks' own file defines it.
void EraseTasks(Call& call, std::string_view clanID);

}  // namespace Clans

/// For loading: throws `InputError` for an action that the clans cannot carry out. `where` names the document.
void CheckClanActions(const ClanEventContainer& actions, std::string_view where);
/// Throws `InputError` when a list runs a function that no feature registered; for once every feature has been added.
void CheckClanFunctions(const Features& features, const ClanEventContainer& actions, std::string_view where);

/// The title's demo clans, for `SeedDemo`, with the riders by name.
void SeedDemoClans(Call& call, const std::map<std::string, std::string, std::less<>>& riders);

}  // namespace vq::server
