/*
 * Implements the clan rules that take more than reading a field: level rows with their events, the
 * ranked role list with its permissions, and what a task still owes a contributor. Roles sit in an
 * optional vector whose order is their rank. Role edits do nothing while that vector is unset, so
 * `GetRoleList` has to run first on fresh data to install the defaults. The admin role's
 * permissions are implied by its id and never looked up.
 */
#include "protocol/community/clans.h"

namespace vq {
namespace {

void RemoveAt(auto& list, int index) {
    // `std::ssize` is signed, so a negative index is compared correctly.
    if (index >= 0 && index < std::ssize(list)) {
        list.erase(list.begin() + index);
        list.shrink_to_fit();
    }
}

}  // namespace

void ClanLevelTable::AddLevelDetail(LevelDetail level) {
    LevelTable::AddLevelDetail(std::move(level));
    // Adds an empty entry even for a level without events, since events are matched to levels by
    // position.
    LevelEvents.emplace_back();
}

void ClanLevelTable::RemoveLevelDetailAt(int index) {
    RemoveAt(Table, index);
    // Each list checks its own bounds, so a shorter `LevelEvents` is left alone.
    RemoveAt(LevelEvents, index);
}

int ClanMetaData::GetClanMemberCount() const {
    // 0 gives 20, 50 stays 50, and 250 is cut to 100.
    return ClanMemberCount <= 0 ? DefaultClanMemberCount : std::min(ClanMemberCount, MaxClanMemberCount);
}

ClanLevelTable& ClanMetaData::GetLevelTable() {
    if (!LevelTable) LevelTable.emplace();
    return *LevelTable;
}

std::vector<ClanRoleInfo>& ClanMetaData::GetRoleList() {
    // Stores the defaults in the object, so this read can change what is later saved.
    if (!RoleList || RoleList->empty()) RoleList = GetDefaultRoleList();
    return *RoleList;
}

std::vector<ClanRoleInfo> ClanMetaData::GetDefaultRoleList() {
    return {{std::string(AdminRoleID), std::string(DefaultAdminDisplayName), std::nullopt},
            {std::string(MemberRoleID), std::string(DefaultMemberDisplayName), std::nullopt}};
}

std::vector<ClanRoleInfo> ClanMetaData::GetCustomRoleList() {
    std::vector<ClanRoleInfo> custom;
    for (const ClanRoleInfo& role : GetRoleList())
        if (!IsDefaultRole(role.RoleID)) custom.push_back(role);
    return custom;
}

// The pointer goes stale once the list is inserted into or erased from.
ClanRoleInfo* ClanMetaData::FindRole(std::string_view roleID) {
    if (!RoleList) return nullptr;
    const auto found = std::ranges::find(*RoleList, roleID, &ClanRoleInfo::RoleID);
    return found == RoleList->end() ? nullptr : &*found;
}

void ClanMetaData::AddNewRole(const std::string& roleID) {
    if (roleID.empty() || !RoleList || FindRole(roleID)) return;
    // Adding "a" and then "b" to the defaults gives admins, b, a, members. The new role has no
    // display name and no permissions.
    RoleList->insert(RoleList->begin() + std::min<size_t>(1, RoleList->size()), ClanRoleInfo{roleID, {}, std::nullopt});
}

void ClanMetaData::RemoveRole(const std::string& roleID) {
    if (roleID.empty() || IsDefaultRole(roleID) || !FindRole(roleID)) return;
    RemoveAt(*RoleList, int(FindRole(roleID) - RoleList->data()));
}

void ClanMetaData::MoveRoleUp(const std::string& roleID) {
    if (roleID.empty() || !FindRole(roleID)) return;
    const int at = int(FindRole(roleID) - RoleList->data());
    if (at > 1) std::swap((*RoleList)[at], (*RoleList)[at - 1]);
}

void ClanMetaData::MoveRoleDown(const std::string& roleID) {
    if (roleID.empty() || !FindRole(roleID)) return;
    const int at = int(FindRole(roleID) - RoleList->data());
    // With four roles, index 1 moves to 2, while 2 and 3 stay. The signed size keeps the bound
    // negative for a single role.
    if (at < std::ssize(*RoleList) - 2) std::swap((*RoleList)[at], (*RoleList)[at + 1]);
}

bool ClanMetaData::HasPermissionForAction(std::string_view roleID, ClanRolePermission permission) const {
    if (IsAdminRole(roleID)) return true;
    if (!RoleList) return false;
    const auto found = std::ranges::find(*RoleList, roleID, &ClanRoleInfo::RoleID);
    if (found == RoleList->end() || !found->RolePermissions) return false;
    return std::ranges::find(*found->RolePermissions, permission) != found->RolePermissions->end();
}

void ClanMetaData::AddPermissionForAction(std::string_view roleID, ClanRolePermission permission) {
    ClanRoleInfo* role = IsAdminRole(roleID) ? nullptr : FindRole(roleID);
    if (!role) return;
    if (!role->RolePermissions) role->RolePermissions.emplace();
    if (std::ranges::find(*role->RolePermissions, permission) == role->RolePermissions->end())
        role->RolePermissions->push_back(permission);
}

void ClanMetaData::RemovePermissionForAction(std::string_view roleID, ClanRolePermission permission) {
    ClanRoleInfo* role = IsAdminRole(roleID) ? nullptr : FindRole(roleID);
    if (!role) return;
    // Leaves an empty list where there was none; both grant nothing.
    if (!role->RolePermissions) role->RolePermissions.emplace();
    std::erase(*role->RolePermissions, permission);
    role->RolePermissions->shrink_to_fit();
}

ClanEventContainer QuobClanTask::GetClanEvents() const {
    if (Type != TaskType::TIERED) return ClanEvents;
    const TaskTier* tier = CurrentTier();
    return tier ? tier->ClanEvents : ClanEventContainer{};
}

std::optional<RewardObject> QuobClanTask::GetNotRewardedObjectForProfile() const {
    if (Type != TaskType::TIERED) {
        // Nothing owed is `nullopt` here, but an empty reward for a tiered task, so callers must
        // handle both.
        if (Rewarded()) return std::nullopt;
        return ProfileReward;
    }
    RewardObject merged;
    if (!TaskState) return merged;
    // With four tiers and `TierIndex()` at 2, tiers 0 and 1 are reached; a complete task counts
    // all four.
    const size_t reached = TaskState->IsComplete ? TierList.size() : std::min<size_t>(TierIndex(), TierList.size());
    for (size_t tier = 0; tier < reached; ++tier) {
        // Paid tiers are matched by their `Index` field, not by position. If tier 0's is listed,
        // only tier 1 is merged.
        if (std::ranges::find(TaskState->GrantedRewards, TierList[tier].Index) != TaskState->GrantedRewards.end())
            continue;
        merged = merged.MergeReward(TierList[tier].AdditionalReward);
    }
    return merged;
}

}  // namespace vq
