/*
 * Checks the clan rules without a running game: the member limit, the order and rights of roles,
 * the level table and the rewards a contributor is still owed. The role tests change one
 * ClanMetaData step by step, and each check builds on the changes before it.
 */
#include <gtest/gtest.h>

#include "protocol/community/clans.h"

namespace vq {
namespace {

// Cuts roles down to their IDs, so that one comparison covers both which roles there are and their
// order.
std::vector<std::string> Ids(const std::vector<ClanRoleInfo>& roles) {
    std::vector<std::string> ids;
    for (const ClanRoleInfo& role : roles) ids.push_back(role.RoleID);
    return ids;
}

TEST(ClanRules, TheMemberLimitFallsBackToTheDefaultAndStopsAtTheMost) {
    // Zero and below take the default of 20, 250 is cut to 100, and 37 is kept.
    const struct { int configured, effective; } cases[] = {{0, 20}, {-5, 20}, {250, 100}, {37, 37}};
    for (const auto& c : cases)
        EXPECT_EQ(ClanMetaData{.ClanMemberCount = c.configured}.GetClanMemberCount(), c.effective);
}

TEST(ClanRules, RolesKeepTheOwnerFirstAndTheMembersLast) {
    ClanMetaData rules{.RoleList = std::vector<ClanRoleInfo>{}};
    EXPECT_EQ(Ids(rules.GetRoleList()), (std::vector<std::string>{"admins", "members"}))
        << "an empty list takes the default";
    // A new role goes in right behind the owner, so "b" and then "a" end up as a, b. The second
    // "a" is ignored.
    rules.AddNewRole("b");
    rules.AddNewRole("a");
    rules.AddNewRole("a");
    EXPECT_EQ(Ids(*rules.RoleList), (std::vector<std::string>{"admins", "a", "b", "members"}));
    // Here "a" is already next to the owner, so the move does nothing.
    rules.MoveRoleUp("a");
    EXPECT_EQ(Ids(*rules.RoleList), (std::vector<std::string>{"admins", "a", "b", "members"}))
        << "never above the owner";
    rules.MoveRoleDown("a");
    EXPECT_EQ(Ids(*rules.RoleList), (std::vector<std::string>{"admins", "b", "a", "members"}));
    rules.MoveRoleDown("a");
    EXPECT_EQ(Ids(*rules.RoleList), (std::vector<std::string>{"admins", "b", "a", "members"}))
        << "never below the members";
    // The members' role can't be removed, while "b", a custom one, can.
    rules.RemoveRole("members");
    rules.RemoveRole("b");
    EXPECT_EQ(Ids(*rules.RoleList), (std::vector<std::string>{"admins", "a", "members"}));
    EXPECT_EQ(Ids(rules.GetCustomRoleList()), std::vector<std::string>{"a"});
}

TEST(ClanRules, TheOwnerHoldsEveryRightAndOthersWhatTheyAreGiven) {
    ClanMetaData rules;
    // Called for its effect: it fills in the default roles, which RoleList->back() below relies
    // on.
    rules.GetRoleList();
    EXPECT_TRUE(rules.HasPermissionForAction("admins", ClanRolePermission::KICK_MEMBER));
    EXPECT_FALSE(rules.HasPermissionForAction("members", ClanRolePermission::KICK_MEMBER));
    EXPECT_FALSE(rules.HasPermissionForAction("nobody", ClanRolePermission::KICK_MEMBER));
    rules.AddPermissionForAction("members", ClanRolePermission::ADD_TASKS_POINTS);
    // Giving the same right twice stores it once, so a single removal is enough to take it away.
    rules.AddPermissionForAction("members", ClanRolePermission::ADD_TASKS_POINTS);
    EXPECT_EQ(rules.RoleList->back().RolePermissions->size(), 1u);
    EXPECT_TRUE(rules.HasPermissionForAction("members", ClanRolePermission::ADD_TASKS_POINTS));
    rules.RemovePermissionForAction("members", ClanRolePermission::ADD_TASKS_POINTS);
    EXPECT_FALSE(rules.HasPermissionForAction("members", ClanRolePermission::ADD_TASKS_POINTS));
    // The owner's rights don't depend on the stored list, so removing one has no effect.
    rules.RemovePermissionForAction("admins", ClanRolePermission::KICK_MEMBER);
    EXPECT_TRUE(rules.HasPermissionForAction("admins", ClanRolePermission::KICK_MEMBER));
}

TEST(ClanRules, ARemovedLevelTakesItsEventsWithItWhereThereAreAny) {
    ClanLevelTable table;
    table.AddLevelDetail({0});
    table.AddLevelDetail({500});
    ASSERT_EQ(table.LevelEvents.size(), 2u);
    // Leaves two rows but one event, so index 1 is valid for the table and past the end of the
    // events.
    table.LevelEvents.pop_back();
    table.RemoveLevelDetailAt(1);
    EXPECT_EQ(table.Table.size(), 1u);
    EXPECT_EQ(table.LevelEvents.size(), 1u) << "an index beyond the events removes the row only";
    // Index 5 is beyond both lists, and nothing is removed.
    table.RemoveLevelDetailAt(5);
    EXPECT_EQ(table.Table.size(), 1u);
}

TEST(ClanRules, AContributorIsOwedTheTasksRewardOrTheReachedTiersNotYetPaid) {
    QuobClanTask task;
    task.ProfileReward.BundledVirtualCurrencies["GD"] = 40;
    EXPECT_FALSE(task.GetNotRewardedObjectForProfile()) << "a task without a state counts as paid";
    task.UpdateState({.IsComplete = true});
    EXPECT_EQ(task.GetNotRewardedObjectForProfile()->BundledVirtualCurrencies,
              task.ProfileReward.BundledVirtualCurrencies);

    QuobClanTask tiered;
    tiered.Type = TaskType::TIERED;
    for (int i = 0; i < 3; ++i) {
        TaskTier tier{.Index = i, .StepsToComplete = 5};
        tier.AdditionalReward.BundledItems = {fmt::format("gift_{}", i)};
        tiered.AddNewTier(tier);
    }
    // Unlike the plain task above, a tiered one without a state gives an empty reward rather than
    // none.
    EXPECT_TRUE(tiered.GetNotRewardedObjectForProfile()->IsEmpty());
    // Tier index 2 means that tiers 0 and 1 are reached. Tier 0 is already granted and tier 2 not
    // finished, which leaves gift_1.
    tiered.UpdateState({.TierIndex = 2, .GrantedRewards = {0}});
    EXPECT_EQ(tiered.GetNotRewardedObjectForProfile()->BundledItems, std::vector<std::string>{"gift_1"});
}

}  // namespace
}  // namespace vq
