#include "protocol/server_functions.h"

#include <fmt/format.h>

#include "protocol/accounts/account.h"
#include "protocol/accounts/avatars.h"
#include "protocol/accounts/bans.h"
#include "protocol/accounts/levels.h"
#include "protocol/accounts/login.h"
#include "protocol/accounts/post_login.h"
#include "protocol/accounts/profile_data.h"
#include "protocol/accounts/profile_entity.h"
#include "protocol/community/battle_pass.h"
#include "protocol/community/calendar.h"
#include "protocol/community/chat.h"
#include "protocol/community/clans.h"
#include "protocol/community/events.h"
#include "protocol/community/friends.h"
#include "protocol/community/leaderboards.h"
#include "protocol/community/matchmaking.h"
#include "protocol/community/notifications.h"
#include "protocol/community/tasks.h"
#include "protocol/economy/catalog.h"
#include "protocol/economy/catalog_item.h"
#include "protocol/economy/crafting.h"
#include "protocol/economy/currency.h"
#include "protocol/economy/inventory.h"
#include "protocol/economy/lootbox.h"
#include "protocol/economy/purchase.h"
#include "protocol/economy/roulette.h"
#include "protocol/economy/store.h"
#include "protocol/realtime/token.h"
#include "protocol/title_data.h"

namespace vq::ServerFunctions {
namespace {

/// A name of the list, and the call that declares it with its types, if its feature does.
struct Named {
    std::string_view name;
    const Endpoint* declared = nullptr;

    constexpr Named(std::string_view name) : name(name) {}
    template <class Request, class Result>
    constexpr Named(const ServerCall<Request, Result>& call) : name(call.name), declared(&call) {}
};

const std::vector<Named>& Names() {
    static const std::vector<Named> names = {AddExperienceToPlayerMethod,
                                             UpdateProfileDisplayNameMethod,
                                             GetProfileExperienceMethod,
                                             GetProfileDetailMethod,
                                             GetProfileDetailByDisplayNameMethod,
                                             GetProfilesDetailsMethod,
                                             GetProfilesDataMethod,
                                             UpdateProfileOnlineStateMethod,
                                             SetProfilesDataMethod,
                                             SetProfilesMultiplyDataMethod,
                                             GetProfileLevelTableMethod,
                                             UpdateProfileImageURLMethod,
                                             UpdateProfileAvatarIDMethod,
                                             PurchaseProfileAvatarMethod,
                                             GrantProfileAvatarMethod,
                                             DeleteMasterPlayerAccountMethod,
                                             AddProfileCurrencyMethod,
                                             SubtractProfileCurrencyMethod,
                                             GetProfileCurrencyMethod,
                                             GetCurrenciesPackMethod,
                                             GrantCurrencyPackMethod,
                                             FindMatchMethod,
                                             CloseRoomVisibilityMethod,
                                             GetTournamentStateMethod,
                                             FindAndJoinTournamentMethod,
                                             LeaveTournamentMethod,
                                             UpdatePlayerTournamentPointMethod,
                                             AddPlayerTournamentPointMethod,
                                             FinishTournamentMethod,
                                             GetTournamentMethod,
                                             GetAllTournamentMethod,
                                             GetProfileBattlePassStatesMethod,
                                             GetBattlePassFullInformationMethod,
                                             AddBattlePassExpirienceMethod,
                                             GetRewardFromBattlePassInstanceMethod,
                                             GrantPremiumAccessToBattlePassMethod,
                                             ResetPlayerStateForBattlePassMethod,
                                             StartBattlePassInstanceMethod,
                                             StopBattlePassInstanceMethod,
                                             PreTicketPurchaseProccessMethod,
                                             PostTicketPurchaseProccessMethod,
                                             GrantTicketMethod,
                                             GetBattlePassTasksMethod,
                                             AddBattlePassTaskPointsMethod,
                                             PickupBattlePassTaskRewardMethod,
                                             BanProfileMethod,
                                             RevokeBanProfileMethod,
                                             RevokeAllBansProfileMethod,
                                             GetProfileBansMethod,
                                             GetProfileAvatarTableMethod,
                                             GetProfileAvatarTableWithStatesMethod,
                                             GetProfileAvatarIDMethod,
                                             PostAuthMethod,
                                             FetchItemsMethod,
                                             GetItemsCategoriesMethod,
                                             GetFabItemsMethod,
                                             GetFabItemByIDMethod,
                                             PostPurchaseProccessMethod,
                                             GrantItemsToProfileMethod,
                                             ModifyItemUsesMethod,
                                             ConsumeItemMethod,
                                             GetProfileInventoryMethod,
                                             GetItemByInventoryIDMethod,
                                             SetItemVoidMethod,
                                             GetProfileLootboxesMethod,
                                             GetLootboxesBadgeMethod,
                                             SetItemEquipStateMethod,
                                             UpdateInventoryItemDataMethod,
                                             RemoveInventoryItemsFromProfileMethod,
                                             UnlockContainerMethod,
                                             UnlockLootboxTimerMethod,
                                             GetRecipeDependencyStateMethod,
                                             CraftItemFromRecipeMethod,
                                             CraftItemWithoutRecipeMethod,
                                             GetItemNextUpgradeStateMethod,
                                             UpgradeItemWithNextStateMethod,
                                             GetAllStoresMethod,
                                             GetAllStoreTitlesMethod,
                                             GetStoreByIDMethod,
                                             GetStoreItemByIDMethod,
                                             PostStorePurchaseProccessMethod,
                                             PreStorePurchaseProccessMethod,
                                             RevokeStoreItemLimitationMethod,
                                             StartSpecialOfferMethod,
                                             StopSpecialOfferMethod,
                                             GetSpecialOffersMethod,
                                             GrantSpecialOfferToProfileMethod,
                                             SendFriendRequestMethod,
                                             GetFriendsListMethod,
                                             GetRequestedFriendsListMethod,
                                             AcceptFriendRequestMethod,
                                             DeclineFriendRequestMethod,
                                             GetFriendsBadgeMethod,
                                             ForceAddFriendMethod,
                                             RemoveFriendMethod,
                                             CheckFriendshipMethod,
                                             GetSharedFriendsMethod,
                                             GetLeaderboardMethod,
                                             GetLeaderboardAroundProfileMethod,
                                             GetFriendsLeaderboardMethod,
                                             UpdateStatisticMethod,
                                             AddStatisticMethod,
                                             ResetProfileStatisticsMethod,
                                             GetClanLeaderboardMethod,
                                             GetLeaderboardAroundClanMethod,
                                             AddClanStatisticMethod,
                                             UpdateClanStatisticMethod,
                                             GetProfileAchievementsMethod,
                                             AddAchievementPointsMethod,
                                             PickupAchievementRewardMethod,
                                             ResetAchievementMethod,
                                             GetAchievementsBadgeMethod,
                                             GetProfileTasksPoolMethod,
                                             GetTasksForProfileMethod,
                                             AddProfileTaskPointsMethod,
                                             AddProfileMuliplyTaskPointsMethod,
                                             PickupProfileTaskRewardMethod,
                                             ResetProfileTasksMethod,
                                             GetProfileTasksBadgeMethod,
                                             PickupCalendarRewardMethod,
                                             ResetCalendarMethod,
                                             GetCalendarMethod,
                                             GetAllCalendarsMethod,
                                             GetCalendarBadgeMethod,
                                             GrantCalendarMethod,
                                             PreCalendarPurchaseProccessMethod,
                                             GetRouletteTableMethod,
                                             SpinRouletteMethod,
                                             GetMatchmakingListMethod,
                                             UpdateMatchmakingQueueMethod,
                                             RemoveMatchmakingQueueMethod,
                                             GetMatchmakingQueueMethod,
                                             GetMatchMethod,
                                             StartDurableTaskMethod,
                                             DurableContextProcessMethod,
                                             DurabaleTaskEndMethod,
                                             GetAllTitleDataMethod,
                                             GetTitleDataByKeyMethod,
                                             SendNotificationMethod,
                                             GetNotificationsMethod,
                                             ReadNotificationMethod,
                                             GetNotificationBadgeMethod,
                                             SendNotificationToProfileMethod,
                                             ClaimNotificationRewardMethod,
                                             RemoveNotificationMethod,
                                             GetModeratorsListMethod,
                                             AddToModeratorListMethod,
                                             RemoveFromModeratorListMethod,
                                             ClearDialogBadgeMethod,
                                             GetMessagesFromChatMethod,
                                             SendMessageToChatMethod,
                                             ModifyChatMessageMethod,
                                             DeleteChatMessageMethod,
                                             BanProfileInChatMethod,
                                             GetChatStickersPackMethod,
                                             ClaimItemFormMessageMethod,
                                             GetDialogListMethod,
                                             GetDialogBadgeMethod,
                                             GetEventQueueContainerMethod,
                                             GetQuobEventsMethod,
                                             GetQuobEventByIDMethod,
                                             GetEventBadgeMethod,
                                             StartQuobEventHandlerMethod,
                                             StopQuobEventHandlerMethod,
                                             ExecuteQuobEventHandlerMethod,
                                             RevokeQuobEventHandlerMethod,
                                             GetQuobEventsLogListMethod,
                                             CreateClanMethod,
                                             FindClanMethod,
                                             GetClanEntityMethod,
                                             GetClanOfProfileMethod,
                                             InviteToClanMethod,
                                             GetProfileInvationsMethod,
                                             AcceptClanInvationMethod,
                                             DeclineClanInvationMethod,
                                             JoinToClanMethod,
                                             SendClanJoinRequestMethod,
                                             AcceptClanJoinRequestMethod,
                                             DeclineClanJoinRequestMethod,
                                             GetClanJoinRequestListMethod,
                                             LeaveClanMethod,
                                             GetClanFullInformationMethod,
                                             UpdateClanDisplayNameMethod,
                                             UpdateClanDescriptionMethod,
                                             UpdateClanVisibilityMethod,
                                             UpdateClanAvatarMethod,
                                             UpdateClanCustomDataMethod,
                                             GetClanCustomDataMethod,
                                             GetClanBadgeMethod,
                                             GetClanMembersMethod,
                                             KickClanMemberMethod,
                                             ChangeClanMemberRoleMethod,
                                             DisbandClanMethod,
                                             GetClanInventoryMethod,
                                             GrantItemsToClanMethod,
                                             GetClanCurrencyMethod,
                                             AddClanCurrencyMethod,
                                             SubtractClanCurrencyMethod,
                                             TransferItemFromProfileToClanMethod,
                                             TransferItemFromClanToProfileMethod,
                                             AddExperienceToClanMethod,
                                             GetClanExperienceMethod,
                                             GetTasksForClanMethod,
                                             AddClanTaskPointsMethod,
                                             ResetClanTasksMethod,
                                             CheckHealthMethod,
                                             ExampleTestMethod};
    return names;
}

}  // namespace

std::vector<std::string_view> AllMethods() {
    std::vector<std::string_view> all;
    for (const Named& named : Names()) all.push_back(named.name);
    return all;
}

std::vector<Endpoint> DeclaredCalls() {
    std::vector<Endpoint> declared{ServiceCalls::GetCatalogItems,          ServiceCalls::PurchaseItem,
                                   ServiceCalls::LoginWithProvider,        ServiceCalls::LoginWithEmailAddress,
                                   ServiceCalls::LoginWithUsername,        ServiceCalls::LinkProvider,
                                   ServiceCalls::UnlinkProvider,           ServiceCalls::GetAccountInfo,
                                   ServiceCalls::UpdateDisplayName,        ServiceCalls::RegisterUser,
                                   ServiceCalls::SendAccountRecoveryEmail, ServiceCalls::ResetPassword,
                                   ServiceCalls::GetRealtimeToken,         ServiceCalls::Logout};
    declared.insert(declared.end(), {ServiceCalls::CreateMatchmakingTicket, ServiceCalls::GetMatchmakingTicket,
                                     ServiceCalls::CancelAllMatchmakingTicketsForPlayer, ServiceCalls::GetMatch});
    for (const Named& named : Names()) {
        if (named.declared) declared.push_back(*named.declared);
    }
    return declared;
}

std::string GetFunctionFullURL(std::string_view functionUrl, std::string_view functionName,
                               std::string_view functionMasterKey) {
    return fmt::format("{}/api/{}?code={}", functionUrl, functionName, functionMasterKey);
}

}  // namespace vq::ServerFunctions
