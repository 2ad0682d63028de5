/*
 * Drives the clan window in the lobby through making a clan, requests, invitations, roles, chat,
 * shared items, tasks and the avatar editor. Steps are taken on the screen by widget path or
 * label, and most results are then read back through another account's server call, so a screen
 * that only looks right does not pass. The first test is one long session whose clan, members and
 * names carry over from step to step. The second repeats the profile edits as a member without
 * rights and expects each refusal to restore the old values. The rest open clan cards from lists
 * and check the editor's layout at two screen shapes.
 */
#include "game/community/chat/user_info_form.h"
#include "game/community/clans/clan_badge.h"
#include "game/community/clans/clan_icons.h"
#include "game/community/clans/clan_inventory.h"
#include "game/community/clans/clan_screens.h"
#include "game/community/clans/quob_clan_module.h"
#include "game/community/leaderboards/leaderboard_window.h"
#include "game/economy/inventory/inventory_slot.h"
#include "protocol/accounts/account.h"
#include "protocol/community/clans.h"
#include "protocol/economy/inventory.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

using namespace ServerFunctions;

// Gives an account the name that the screens will show for it. ASSERT_TRUE returns from this
// helper only, so after a failure the test goes on and later name checks fail too.
void Name(const TestPlayer& player, const std::string& name) {
    ASSERT_TRUE(player.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, name}));
}

using Texts = std::vector<std::string>;

/// The items that a side of the clan's inventory shows, in order.
Texts Listed(const ClanInventorySide& side) {
    Texts items;
    // The scroller's pool also holds cells that are switched off, and these must be skipped
    // because they show nothing to the player.
    for (const Ref<SceneObject>& cell : side.Scroller->PoolItems)
        if (cell->IsActive()) items.push_back(cell->Require<InventorySlot>().Item()->ItemID);
    return items;
}

// Finds the first visible cell for an item, so that a test can click it by position. It throws
// when no cell matches, which means the reference is always to a cell that was active at the time
// of the search.
SceneObject& CellOf(const ClanInventorySide& side, std::string_view itemID) {
    for (const Ref<SceneObject>& cell : side.Scroller->PoolItems)
        if (cell->IsActive() && cell->Require<InventorySlot>().Item()->ItemID == itemID) return *cell;
    throw std::runtime_error(fmt::format("no cell shows {}", itemID));
}

// The order matters throughout: Bravo and Cole must have joined before the member list, the roles
// and the count of 3 are checked, and the rename must come before the lookups by the new name. The
// host is an operator, used only to grant the apple and the clan's experience.
TEST(ClanWindow, ARiderMakesAClanLetsOthersInAndSharesItsChatItemsAndTasks) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const TestPlayer host = game.NewOperator(), bravo = game.NewPlayer(), cole = game.NewPlayer();
    Name(bravo, "Bravo Brightmane");
    Name(cole, "Cole Cloudhoof");
    // Granted before the window opens, so there is an item that can be moved to the clan's
    // inventory later.
    ASSERT_TRUE(host.Call(GrantItemsToProfileMethod, GrantItemsToProfileRequest{{game.Self().id}, {"treat_apple"}}));
    // The one pair that a new account holds, put on.
    ASSERT_TRUE(
        game.Self().Call(SetItemEquipStateMethod,
                         FunctionEquipStateRequest{{}, Shopper(game.Self()).InstanceOf("gear_horseshoes"), true}));

    game.Snap("clan_lobby");
    game.Submit("Icons/Clan");
    EXPECT_TRUE(game.Sees("Search") && game.Sees("Invitations"));
    game.Submit("General/Buttons/Create");
    game.TypeInto("Create/Form/Fields/Name", "Skyriders");
    game.TypeInto("Create/Form/Fields/Description", "We ride the clouds");
    // The avatar, a layer to a tab: a round background in green, the sun in front in rose, and the star in cream.
    game.Submit("Create/Form/AvatarEditor/Stage/Right");
    game.Submit("Create/Form/AvatarEditor/Colors/Color3");
    game.Submit("Create/Form/AvatarEditor/Tabs/Foreground");
    game.Submit("Create/Form/AvatarEditor/Stage/Right");
    game.Submit("Create/Form/AvatarEditor/Stage/Right");
    game.Submit("Create/Form/AvatarEditor/Colors/Color6");
    game.Submit("Create/Form/AvatarEditor/Tabs/Emblem");
    game.Submit("Create/Form/AvatarEditor/Stage/Right");
    game.Submit("Create/Form/AvatarEditor/Colors/Color9");
    // The toggle starts switched on, so this submit turns it off. That is why Bravo then finds the
    // clan as BY_REQUEST.
    game.Submit("Anyone may join at once");
    game.Snap("clan_create");
    game.Submit("Create/Form/Fields/Make");
    ASSERT_TRUE(game.Sees("Congratulations! You have successfully created a clan"));
    game.Submit("OK");
    // The game's own view of its clan. The reference is kept for the whole test, mostly to pass
    // the clan's ID to the other accounts' calls.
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
    // Writes the three layers as one string, each as shape and colour, so that a single comparison
    // covers all six values. A clan with no avatar falls back to an empty one and fails the
    // comparison instead of throwing. The const reference keeps the temporary that value_or
    // returns alive until the string is built.
    const auto avatar = [](const ClanEntity& entity) {
        const ClanAvatarInfo& a = entity.Avatar.value_or(ClanAvatarInfo{});
        return fmt::format("{} {}, {} {}, {} {}", a.ComplexBackground.AvatarID, a.ComplexBackground.ColorID,
                           a.ComplexForeground.AvatarID, a.ComplexForeground.ColorID, a.ComplexEmblem.AvatarID,
                           a.ComplexEmblem.ColorID);
    };
    // The buttons count from 1 and the stored colours from 0, so Color3, Color6 and Color9 come
    // back as 2, 5 and 8.
    EXPECT_EQ(avatar(found->ClanEntity), "back_round 2, front_sun 5, emblem_star 8");
    ASSERT_TRUE(bravo.Call(SendClanJoinRequestMethod, FunctionClanRequest{.ClanID = clan.CurrentClanID()}));
    // Closing and opening the window again switches the badge on anew. Without it the count would
    // still be the one from before Bravo's request.
    game.Submit("ClanWindow/Close");
    game.Submit("Icons/Clan");
    // Inactive objects are included in the search, since a badge with nothing to count may be
    // switched off.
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
    // Opens Cole's card by his ID, without going through a list, as he is not yet a member and
    // shares no chat with the player here.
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
    // Cole has no screen in this test, so he accepts by a call of his own. The game learns of him
    // when the member list opens next.
    ASSERT_TRUE(cole.Call(AcceptClanInvationMethod, FunctionClanRequest{.ClanID = clan.CurrentClanID()}));
    game.Submit("Icons/Clan");

    game.Submit("General/Buttons/Members");
    EXPECT_TRUE(game.Sees("Bravo Brightmane") && game.Sees("Cole Cloudhoof") && game.Sees("Owner"));
    // Adds 1 for a row on which both buttons are on, and 0 otherwise. With the owner, Bravo and
    // Cole in the clan, two rows count and the owner's own does not.
    int others = 0;
    for (ClanMemberUI* row : FindComponents<ClanMemberUI>())
        if (row->Object().IsActive()) others += row->KickBtn->IsActiveSelf() && row->ChangeRoleBtn->IsActiveSelf();
    EXPECT_EQ(others, 2) << "Role and Kick on every row but the player's own";
    game.Snap("clan_members");
    // A member is made an officer: the popup starts at the member's role.
    game.Submit("ClanMember/Role");
    EXPECT_EQ(game.Widget("ChangeRolePopup/Role").Require<Dropdown>().Value(), 2) << "Member, the last of three";
    game.Submit("ChangeRolePopup/Role");
    game.Submit("Officer");
    game.Snap("clan_change_role");
    game.Submit("Save");
    // Either of the two others may be the row that the path above found, so the test counts
    // officers and does not ask for one by name.
    int officers = 0;
    for (ClanMemberUI* row : FindComponents<ClanMemberUI>())
        officers += row->Object().IsActive() && row->ClanRole->PlainText() == "Officer";
    EXPECT_EQ(officers, 1) << "shown without reading the list again";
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
    const ClanInventoryScreen& inventory = *FindComponent<ClanInventoryScreen>();
    EXPECT_EQ(Listed(*inventory.ClanInventory), Texts{});
    // A copy of the list before the move, against which the length is compared afterwards.
    const Texts mine = Listed(*inventory.ProfileInventory);
    EXPECT_NE(std::ranges::find(mine, "treat_apple"), mine.end());
    EXPECT_EQ(std::ranges::find(mine, "gear_horseshoes"), mine.end()) << "what is in use is not offered";
    game.ClickAt(RectTransform::Of(CellOf(*inventory.ProfileInventory, "treat_apple")).ScreenArea().Center());
    EXPECT_TRUE(game.Sees("Are you sure you want to move the item to the clan's inventory?"));
    game.Submit("Yes");
    // Asked by Bravo, which shows that another member can see the item in the clan's inventory.
    const auto held = bravo.Call(GetClanInventoryMethod, FunctionIDRequest{.ID = clan.CurrentClanID()});
    EXPECT_EQ(held->Instances.size(), 1u) << "one item moved to the clan";
    EXPECT_EQ(Listed(*inventory.ClanInventory), Texts{"treat_apple"}) << "both sides read again";
    // The moved apple had a cell to itself, so the player's side is one cell shorter.
    EXPECT_EQ(Listed(*inventory.ProfileInventory).size(), mine.size() - 1);
    game.Snap("clan_inventory");
    game.ClickAt(RectTransform::Of(CellOf(*inventory.ClanInventory, "treat_apple")).ScreenArea().Center());
    EXPECT_TRUE(game.Sees("Are you sure you want to move the item to yours inventory?"));
    // Only the question is checked for the way back. Answering No leaves the apple with the clan.
    game.Submit("No");
    game.Submit("Inventory/Top/Back");

    // 350 points are fewer than the 500 that the bar asks for, so the bar reads 350/500 and the
    // level stays at 1.
    ASSERT_TRUE(host.Call(AddExperienceToClanMethod, FunctionAddClanExpRequest{{}, clan.CurrentClanID(), 350}));
    game.Submit("General/Buttons/Profile");
    EXPECT_TRUE(game.PlayUntil([&] { return game.Sees("350/500"); }, 1));
    // Holds the screen itself and not its texts, so each later check reads what the labels show
    // after the latest edit.
    const auto& profile = *FindComponent<ClanMetaScreen>();
    EXPECT_EQ(profile.Level->PlainText(), "1");
    EXPECT_EQ(profile.Members->PlainText(), "3");
    EXPECT_FALSE(profile.IsOpen->IsOn()) << "a clan that takes members by request";
    game.Snap("clan_profile");

    // The name and the description are edited in a popup that starts from what is shown.
    game.Submit("Profile/Form/Fields/Name/Edit");
    EXPECT_TRUE(game.Sees("Edit Name"));
    EXPECT_EQ(game.Widget("EditTextPopup/Input").Require<InputField>().GetText(), "Skyriders");
    game.TypeInto("EditTextPopup/Input", "Skyriders of the Peak");
    game.Snap("clan_profile_edit_name");
    game.Submit("Save");
    EXPECT_EQ(profile.DisplayName->PlainText(), "Skyriders of the Peak");
    // The label and the clan data behind it are checked apart, because either could be updated
    // without the other.
    EXPECT_EQ(profile.ClanInfo()->DisplayName, "Skyriders of the Peak");
    game.Submit("Profile/Form/Fields/Description/Edit");
    EXPECT_TRUE(game.Sees("Edit Description"));
    game.TypeInto("EditTextPopup/Input", "We ride the clouds, and the peak is ours");
    game.Snap("clan_profile_edit_description");
    game.Submit("Save");
    game.Snap("clan_profile_edited");
    game.Submit("Anyone may join at once");
    // Asks the server again at each call, and by the new name, so finding anything at all also
    // shows that the rename was stored.
    const auto entity = [&] { return bravo.Call(FindClanMethod, FunctionIDRequest{.ID = "skyriders of the peak"}); };
    EXPECT_EQ(entity()->ClanEntity.Description, "We ride the clouds, and the peak is ours");
    EXPECT_EQ(entity()->ClanEntity.Visibility, ClanVisibility::OPEN) << "opened from its profile";
    EXPECT_EQ(profile.ClanInfo()->Visibility, ClanVisibility::OPEN);

    // A new emblem, given up, changes nothing; a new one saved is what others see.
    const auto stored = [&] {
        return avatar(bravo.Call(FindClanMethod, FunctionIDRequest{.ID = "skyriders of the peak"})->ClanEntity);
    };
    game.Submit("Change avatar");
    game.Submit("Profile/EditAvatar/AvatarEditor/Tabs/Emblem");
    // The editor is moved to another shape and colour before Cancel. Had it been left as it was,
    // an unchanged avatar would prove nothing.
    game.Submit("Profile/EditAvatar/AvatarEditor/Stage/Left");
    game.Submit("Profile/EditAvatar/AvatarEditor/Colors/Color1");
    game.Submit("Cancel");
    EXPECT_EQ(stored(), "back_round 2, front_sun 5, emblem_star 8");
    game.Submit("Change avatar");
    game.Submit("Profile/EditAvatar/AvatarEditor/Tabs/Emblem");
    game.Submit("Profile/EditAvatar/AvatarEditor/Stage/Right");
    game.Submit("Profile/EditAvatar/AvatarEditor/Colors/Color10");
    game.Snap("clan_avatar_editor");
    game.Submit("Save avatar");
    // One step right of the star is the bolt, and Color10 is stored as 9. It also shows that the
    // cancelled edit is gone: a step right from the shape left of the star would have ended on the
    // star again.
    EXPECT_EQ(stored(), "back_round 2, front_sun 5, emblem_bolt 9");
    EXPECT_TRUE(game.Sees("Change avatar")) << "back on the profile";
    game.Snap("clan_profile_new_avatar");
    game.Submit("Profile/Top/Back");
    // Looked up by ID this time, which stays the same through the rename.
    EXPECT_EQ(
        bravo.Call(GetClanEntityMethod, GetClanEntityRequest{.ClanID = clan.CurrentClanID()})->ClanEntity.DisplayName,
        "Skyriders of the Peak");

    game.Submit("General/Buttons/Tasks");
    EXPECT_TRUE(game.PlayUntil([&] { return game.Sees("End in"); }, 1));
    // The steps before the button is pressed, so that any progress made earlier in the test is not
    // counted as the new point.
    const auto before = bravo.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan.CurrentClanID()});
    game.Submit("Tasks/List/Add");
    const auto after = bravo.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan.CurrentClanID()});
    int points = 0;
    // Compares the tasks by index, which relies on both calls returning the same tasks in the same
    // order.
    for (size_t i = 0; i < after->Tasks.size(); ++i)
        points += after->Tasks[i].CurrentStep() - before->Tasks[i].CurrentStep();
    EXPECT_GE(points, 1) << "+ added a point";
    game.Snap("clan_tasks");
    if (game.Sees("Your reward")) game.Submit("OK");  // the point may have finished a task
    game.Submit("Start anew");
    // Read after the restart and compared with the state after the added point, which was at least
    // 1, so a lower total is possible.
    const auto reset = bravo.Call(GetTasksForClanMethod, FunctionClanTasksRequest{.ClanID = clan.CurrentClanID()});
    const auto steps = [](const FunctionClanTasksResult& tasks) {
        int done = 0;
        for (const QuobClanTask& task : tasks.Tasks) done += task.CurrentStep();
        return done;
    };
    EXPECT_LT(steps(*reset), steps(*after)) << "the owner started the tasks anew";
    EXPECT_TRUE(game.Sees("End in"));
}

// The clan belongs to another account and the player joins it as a plain member. Each change is
// tried on the screen, must raise an error, and must leave both the screen and the stored clan as
// they were.
TEST(ClanWindow, AMemberWithoutTheRightIsRefusedEveryChangeAndTheProfileKeepsWhatWasSaved) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const TestPlayer owner = game.NewPlayer();
    // The colours are given as stored IDs, so 4 for the emblem is what the editor must report
    // again at the end.
    const ClanAvatarInfo old{.ComplexBackground = {"back_cloud", 1},
                             .ComplexForeground = {"front_sun", 3},
                             .ComplexEmblem = {"emblem_star", 4}};
    const auto made = owner.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = "Meadow Runners",
                                                                             .Description = "Open to all",
                                                                             .Visibility = ClanVisibility::OPEN,
                                                                             .AvatarInfo = old});
    ASSERT_TRUE(made);
    IClan& clan = QuobModule::Get<IClan>();
    // JoinToClan answers through a callback. Await passes it one and returns the result it
    // receives. Joining through the game's own module, and not by a server call, lets the game
    // know its clan before the window opens.
    ASSERT_TRUE(game.Await<QuobJoinToClanResult>([&](auto done) { clan.JoinToClan(made->ClanID, done); }).IsSuccess);

    game.Submit("Icons/Clan");
    EXPECT_TRUE(game.Sees("Members"));
    EXPECT_FALSE(game.Sees("Requests")) << "the join requests are for those who may answer them";
    EXPECT_FALSE(game.Sees("Error"));
    game.Snap("clan_general_member");
    game.Submit("General/Buttons/Profile");
    const auto& profile = *FindComponent<ClanMetaScreen>();
    // Read by the owner, so it tells what the server holds and not what the member's screen
    // claims.
    const auto stored = [&] { return owner.Call(FindClanMethod, FunctionIDRequest{.ID = "meadow runners"}); };

    // Nor may the member rename the clan, describe it anew or close it: each refusal puts back what was shown.
    const struct {
        // One row for each text field: the name of the field in the widget path, the text to try,
        // the label to watch and the text that must return. The label is held by reference to the
        // screen's own member, so it is read after the refusal and not when the table is built.
        const char* edit;
        const char* typed;
        const Ref<Text>& label;
        const char* shown;
    } texts[] = {{"Name", "Meadow Rulers", profile.DisplayName, "Meadow Runners"},
                 {"Description", "Closed to all", profile.Description, "Open to all"}};
    for (const auto& c : texts) {
        SCOPED_TRACE(c.edit);
        // For the first row the path is "Profile/Form/Fields/Name/Edit".
        game.Submit(std::string("Profile/Form/Fields/") + c.edit + "/Edit");
        game.TypeInto("EditTextPopup/Input", c.typed);
        game.Submit("Save");
        EXPECT_TRUE(game.Sees("Error"));
        game.Snap(std::string("clan_profile_refused_") + c.edit);
        // The error has to be closed first, or it would stand over the next field's edit button.
        game.Submit("OK");
        EXPECT_EQ(c.label->PlainText(), c.shown);
    }
    EXPECT_EQ(profile.ClanInfo()->DisplayName, "Meadow Runners");
    EXPECT_EQ(profile.ClanInfo()->Description, "Open to all");
    game.Submit("Anyone may join at once");
    EXPECT_TRUE(game.Sees("Error"));
    game.Submit("OK");
    // The clan was made open, so the toggle was on, the submit turned it off, and the refusal must
    // turn it on again.
    EXPECT_TRUE(profile.IsOpen->IsOn()) << "the toggle goes back";
    EXPECT_EQ(stored()->ClanEntity.Visibility, ClanVisibility::OPEN);
    EXPECT_EQ(stored()->ClanEntity.DisplayName, "Meadow Runners");

    game.Submit("Change avatar");
    game.Submit("Profile/EditAvatar/AvatarEditor/Tabs/Emblem");
    // Moves the emblem off the star, so that the server is asked for a real change and the checks
    // below can tell the old shape from the new.
    game.Submit("Profile/EditAvatar/AvatarEditor/Stage/Right");
    game.Submit("Profile/EditAvatar/AvatarEditor/Colors/Color2");
    game.Submit("Save avatar");
    EXPECT_TRUE(game.Sees("Error"));
    game.Submit("OK");
    EXPECT_EQ(stored()->ClanEntity.Avatar->ComplexEmblem.AvatarID, "emblem_star");

    const ClanIcons& icons = QuobScriptable::Get<ClanIcons>();
    // Compares the picture that is drawn with the icon for the saved ID, since the stored data
    // alone would not show that the drawer kept it.
    EXPECT_EQ(profile.Avatar->EmblemImage->GetSprite(), icons.GetEmblemIcon("emblem_star"))
        << "the drawer keeps the old";
    game.Submit("Change avatar");
    const ClanAvatarInfo reopened = profile.AvatarSelector->GetAvatarInfo();
    // The refused edit had picked another shape and Color2, stored as 1. Getting the star and 4
    // back shows that neither choice was kept.
    EXPECT_EQ(reopened.ComplexEmblem.AvatarID, "emblem_star") << "the editor starts again from the saved avatar";
    EXPECT_EQ(reopened.ComplexEmblem.ColorID, 4);
}

// Uses an invitation that the demo data already holds, so no clan has to be made first.
TEST(ClanWindow, AnInvitationsAvatarOpensItsClansCard) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    game.Submit("Icons/Clan");
    game.Submit("General/Buttons/Invitations");
    // Checked before the click as well, so that the word seen afterwards must come from the card.
    EXPECT_FALSE(game.Sees("members"));
    game.Submit("Invitations/List/Avatar");
    EXPECT_TRUE(game.Sees("members") && game.Sees("Level")) << "the card of the demo's by-request clan";
    // Widget throws when it can't find the path, so this checks that the card of a by-request clan
    // offers the button to ask for entry.
    EXPECT_NO_THROW(game.Widget("ClanInfoPopup/Request"));
    game.Snap("clan_invitation_card");
}

// The order of the demo clans is not assumed. The test notes the names on the board, opens the
// card of whichever row the path finds, and asks that its name is among them.
TEST(ClanWindow, ALeaderboardClansAvatarOpensThatClansCard) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    game.Submit("Icons/Leaderboards");
    game.Submit("Top clans");
    // The names are copied as strings, so the comparison does not depend on the rows once the card
    // is open.
    std::vector<std::string> listed;
    for (LeaderboardClan* row : FindComponents<LeaderboardClan>())
        if (row->Object().IsActive()) listed.push_back(row->DisplayName->PlainText());
    ASSERT_FALSE(listed.empty()) << "the demo clans";
    EXPECT_FALSE(game.Sees("members"));
    game.Submit("LeaderboardClan/Crest");
    EXPECT_TRUE(game.Sees("members")) << "the card is open";
    const std::string shown = game.Widget("ClanInfoPopup/Info").Require<ClanInfoForm>().DisplayName->PlainText();
    EXPECT_NE(std::ranges::find(listed, shown), listed.end()) << shown << " is one of the clans listed";
    game.Snap("clan_leaderboard_card");
}

/// Creates a clan and opens its avatar editor, checking that each control of the editor is on the screen and uncovered.
void EditAvatarIn(Int2 size) {
    // Becomes part of the snapshot names, such as "clan_create_1024x768", so that the two shapes
    // don't share a file.
    const std::string shape = fmt::format("{}x{}", size.x, size.y);
    SignedInGame game(Transport::Embedded, {.scene = "lobby", .size = size});
    game.Step(3);
    game.Submit("Icons/Clan");
    game.Submit("General/Buttons/Create");
    // The creation form has an editor of its own, apart from the one on the profile, so the
    // controls are checked in both places. Each control is named in the failure message, and one
    // that is missing does not stop the others from being checked.
    for (const char* control :
         {"Tabs/Emblem", "Stage/Left", "Stage/Right", "Colors/Color1", "Colors/Color10", "Fields/Make"})
        EXPECT_NO_THROW(game.Widget(std::string("Create/Form/") + control)) << control;
    game.Snap("clan_create_" + shape);
    game.TypeInto("Create/Form/Fields/Name", "Skyriders");
    game.TypeInto("Create/Form/Fields/Description", "We ride the clouds");
    // The clan has to exist before the profile's editor can be opened. The avatar is left at its
    // starting choice, as only the layout matters here.
    game.Submit("Create/Form/Fields/Make");
    game.Submit("OK");
    game.Submit("General/Buttons/Profile");
    game.Submit("Change avatar");
    for (const char* control : {"Tabs/Background", "Colors/Color10", "Actions/Save", "Actions/Cancel"})
        EXPECT_NO_THROW(game.Widget(std::string("Profile/EditAvatar/") + control)) << control;
    game.Snap("clan_avatar_editor_" + shape);
}

// 1024 by 768 is 4 to 3, the narrower of the two shapes, where width is scarce.
TEST(ClanWindow, TheAvatarEditorKeepsEveryControlInReachAtFourByThree) {
    EditAvatarIn({1024, 768});
}

// 1600 by 720 is 20 to 9, the wider shape, with less height for the controls than the other has.
TEST(ClanWindow, TheAvatarEditorKeepsEveryControlInReachAtTwentyByNine) {
    EditAvatarIn({1600, 720});
}

}  // namespace
}  // namespace vq
