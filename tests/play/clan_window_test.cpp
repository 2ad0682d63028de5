#include "game/community/chat/user_info_form.h"
#include "game/community/clans/clan_badge.h"
#include "game/community/clans/quob_clan_module.h"
#include "protocol/accounts/account.h"
#include "protocol/community/clans.h"
#include "protocol/economy/inventory.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace ServerFunctions;

void Name(const TestPlayer& player, const std::string& name) {
    ASSERT_TRUE(player.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name}));
}

TEST(ClanWindow, ARiderMakesAClanLetsOthersInAndSharesItsChatItemsAndTasks) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const TestPlayer host = game.NewOperator(), bravo = game.NewPlayer(), cole = game.NewPlayer();
    Name(bravo, "Bravo Brightmane");
    Name(cole, "Cole Cloudhoof");
    ASSERT_TRUE(host.Call(GrantItemsToProfileMethod, GrantItemsToProfileRequest{{game.Self().id}, {"treat_apple"}}));

    game.Snap("clan_lobby");
    game.Submit("Icons/Clan");
    EXPECT_TRUE(game.Sees("Search") && game.Sees("Invitations"));
    game.Submit("General/Buttons/Create");
    game.TypeInto("Create/Form/Fields/Name", "Skyriders");
    game.TypeInto("Create/Form/Fields/Description", "We ride the clouds");
    game.Submit("Background/Shape");
    game.Submit("Emblem/Colour");
    game.Submit("Emblem/Colour");
    game.Submit("Anyone may join at once");
    game.Snap("clan_create");
    game.Submit("Create/Form/Fields/Make");
    ASSERT_TRUE(game.Sees("Congratulations! You have successfully created a clan"));
    game.Submit("OK");
    const IClan& clan = QuobModule::Get<IClan>();
    ASSERT_TRUE(clan.ExistInClan());
    EXPECT_EQ(clan.CurrentRoleID(), "admins");
    EXPECT_TRUE(game.Sees("Skyriders") && game.Sees("Members") && game.Sees("Disband"));
    game.Snap("clan_general");

    // Bravo finds the clan whole, by any case, and asks to join.
    const auto found = bravo.Call(FindClanMethod, FunctionIDRequest{.ID = "skyriders"});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ClanEntity.Visibility, ClanVisibility::BY_REQUEST);
    EXPECT_EQ(found->ClanEntity.MembersCount, 1);
    ASSERT_TRUE(bravo.Call(SendClanJoinRequestMethod, FunctionClanRequest{.ClanID = clan.CurrentClanID()}));
    game.Submit("ClanWindow/Close");
    game.Submit("Icons/Clan");
    const auto& requests = *game.Widget("General/Buttons/Requests").GetInChildren<ClanBadge>(Inactive::Include);
    EXPECT_TRUE(game.PlayUntil([&] { return requests.Back->IsActiveSelf() && requests.Count->PlainText() == "1"; }, 1))
        << "counted when it is next switched on";
    game.Submit("General/Buttons/Requests");
    EXPECT_TRUE(game.Sees("Bravo Brightmane"));
    game.Snap("clan_requests");
    game.Submit("Accept");
    game.Submit("Requests/Top/Back");

    // Cole is invited from his card, and accepts.
    game.Submit("ClanWindow/Close");
    UserInfoForm::Show(cole.id);
    game.Settle();
    game.Step(2);
    EXPECT_TRUE(game.Sees("Cole Cloudhoof") && game.Sees("Not Exist"));
    game.Snap("clan_card");
    game.Submit("Invite to clan");
    EXPECT_TRUE(game.Sees("Invite sent. Waiting for accept"));
    game.Submit("OK");
    game.Submit("UserInfoForm/Close");
    EXPECT_EQ(cole.Call(GetClanBadgeMethod)->InvationsCount, 2) << "with the demo clan's";
    ASSERT_TRUE(cole.Call(AcceptClanInvationMethod, FunctionClanRequest{.ClanID = clan.CurrentClanID()}));
    game.Submit("Icons/Clan");

    game.Submit("General/Buttons/Members");
    EXPECT_TRUE(game.Sees("Bravo Brightmane") && game.Sees("Cole Cloudhoof") && game.Sees("Owner"));
    game.Snap("clan_members");
    game.Submit("Members/Top/Back");

    game.Submit("General/Buttons/Chat");
    EXPECT_TRUE(game.PlayUntil([&] { return game.Sees("Player Bravo Brightmane has joined the clan"); }, 2));
    game.TypeInto("Chat/View/Input/Field", "Welcome, riders!");
    game.Submit("Chat/View/Input/Send");
    EXPECT_TRUE(game.PlayUntil([&] { return game.Sees("Welcome, riders!"); }, 2));
    game.Snap("clan_chat");
    game.Submit("Chat/Top/Back");

    game.Submit("General/Buttons/Inventory");
    EXPECT_TRUE(game.Sees("Crunchy Apple"));
    game.Submit("Mine/List/Move");
    const auto held = bravo.Call(GetClanInventoryMethod, FunctionIDRequest{.ID = clan.CurrentClanID()});
    EXPECT_EQ(held->Instances.size(), 1u) << "one item moved to the clan";
    game.Snap("clan_inventory");
    game.Submit("Inventory/Top/Back");

    ASSERT_TRUE(host.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, clan.CurrentClanID(), 350}));
    game.Submit("General/Buttons/Profile");
    EXPECT_TRUE(game.PlayUntil([&] { return game.Sees("350/500") && game.Sees("Level 1"); }, 1));
    game.TypeInto("Profile/Form/Fields/Name/Field", "Skyriders of the Peak");
    game.Submit("Profile/Form/Fields/Name/Save");
    EXPECT_TRUE(game.Sees("The clan has a new name"));
    game.Submit("OK");
    game.Snap("clan_profile");
    game.Submit("Profile/Top/Back");
    EXPECT_EQ(
        bravo.Call(GetClanEntityMethod, GetClanEntityRequest{.ClanID = clan.CurrentClanID()})->ClanEntity.DisplayName,
        "Skyriders of the Peak");

    game.Submit("General/Buttons/Tasks");
    EXPECT_TRUE(game.PlayUntil([&] { return game.Sees("End in"); }, 1));
    const auto before = bravo.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan.CurrentClanID()});
    game.Submit("Tasks/List/Add");
    const auto after = bravo.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan.CurrentClanID()});
    int points = 0;
    for (size_t i = 0; i < after->Tasks.size(); ++i)
        points += after->Tasks[i].CurrentStep() - before->Tasks[i].CurrentStep();
    EXPECT_GE(points, 1) << "+ added a point";
    game.Snap("clan_tasks");
}

}  // namespace
}  // namespace vq
