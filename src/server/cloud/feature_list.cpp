/*
 * Calls the add functions of the game's features one after another on a single Features object,
 * which collects what they register. A feature that fetches another's provided object while it is
 * being added has to stand below it in the list, because Features::Provided asserts when nothing
 * of that type is there yet.
 */
#include "server/cloud/features.h"

namespace vq::server {

void AddAllFeatures(Features& features) {
    // Each feature's own file defines its function. Tables are made, and hooks run, in this order.
#define FEATURE(Add)     \
    void Add(Features&); \
    Add(features)

    // The macro expands to a declaration in this namespace and a call, so a name without a
    // definition fails only when the program is linked.
    FEATURE(AddProfiles);
    FEATURE(AddTickets);
    FEATURE(AddKeptAnswers);
    FEATURE(AddProfileData);
    FEATURE(AddTitleData);
    FEATURE(AddAllowances);

    FEATURE(AddWallets);
    FEATURE(AddCatalog);
    FEATURE(AddInventories);
    FEATURE(AddLedger);
    FEATURE(AddWardrobe);
    FEATURE(AddCrafting);
    FEATURE(AddLootboxes);
    FEATURE(AddRoulette);
    FEATURE(AddStores);
    FEATURE(AddOffers);
    FEATURE(AddPurchases);
    FEATURE(AddGifts);

    FEATURE(AddLevels);
    FEATURE(AddAvatars);
    FEATURE(AddDisplayNames);
    FEATURE(AddProfileDetails);
    FEATURE(AddBans);
    FEATURE(AddIdentities);
    FEATURE(AddPasswords);
    FEATURE(AddLogin);
    FEATURE(AddRealtimeTokens);

    FEATURE(AddChats);
    FEATURE(AddChatDialogs);
    FEATURE(AddChatModeration);
    FEATURE(AddNotifications);
    FEATURE(AddDemo);
    FEATURE(AddFriends);
    FEATURE(AddAchievements);
    FEATURE(AddProfileTasks);
    FEATURE(AddCalendars);
    FEATURE(AddClans);
    FEATURE(AddClanEconomy);
    FEATURE(AddClanTasks);
    FEATURE(AddClanDemo);
    FEATURE(AddBattlePasses);
    FEATURE(AddLeaderboards);
    FEATURE(AddMatchmaking);
    FEATURE(AddEvents);

#undef FEATURE
}

}  // namespace vq::server
