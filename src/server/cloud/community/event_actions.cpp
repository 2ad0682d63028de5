/*
 * Checks and carries out the actions that a title's event lists name, such as closing a store,
 * changing a price or rewarding the best clans. Both halves switch on the action's type:
 * `CheckTaskAction` tests the settings against the loaded title data, and `RunTaskAction` reads
 * them again and applies them without repeating those tests. Several actions change no title data
 * but write to `TitleOverlay`, under a key made from the IDs in the settings. Types without a case
 * here go to the actions that other features registered through `AddTaskAction`, and a type
 * unknown there too is an error.
 */
#include "server/cloud/community/event_actions.h"

#include <map>

#include "base/log.h"
#include "protocol/community/calendar.h"
#include "protocol/community/chat.h"
#include "protocol/community/notifications.h"
#include "server/cloud/accounts/profile_actions.h"
#include "server/cloud/community/chats.h"
#include "server/cloud/community/clans.h"
#include "server/cloud/community/leaderboards.h"
#include "server/cloud/community/notifications.h"
#include "server/cloud/economy/offers.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/feature.h"
#include "server/cloud/title_data.h"

namespace vq::server {
namespace {

using TaskActions = std::map<TaskEventType, TaskAction>;

// Null when no feature has registered an action, or none for this kind. The pointer leads into the
// registered map, which `AddTaskAction` replaces as a whole, so use it at once and do not keep it.
const TaskAction* Known(const Features& features, TaskEventType kind) {
    if (!features.Has<TaskActions>()) return nullptr;
    const TaskActions& known = features.Get<TaskActions>();
    const auto found = known.find(kind);
    return found == known.end() ? nullptr : &found->second;
}

// The overlay's key for one item of one store: store "shop" and item "hat" give "shop/hat". Prices
// and item switches are both kept under it, so a change of the format would lose touch with
// entries already written.
std::string ItemKey(std::string_view storeID, std::string_view itemID) {
    return fmt::format("{}/{}", storeID, itemID);
}

// Changes one currency and keeps the others. It starts from the overlay's prices if there are any,
// else from the shelf's: with 10 gold and 5 gems on the shelf, setting gold to 8 stores 8 gold and
// 5 gems, and setting gems to 3 later stores 8 and 3. The cast to unsigned relies on
// `CheckTaskAction` having refused negative values.
void SetPrice(Call& call, const TaskSetStoreItemPriceEvent& settings) {
    const ShelfItem& item = call.Get<Shelves>().Item(settings.StoreID, settings.ItemID);
    const std::string key = ItemKey(settings.StoreID, settings.ItemID);
    Amounts prices = TitleOverlay::ReadOr(call, TitleOverlay::StorePrice, key, item.Prices);
    prices[settings.CurrencyCode] = uint32_t(settings.CurrencyValue);
    TitleOverlay::Set(call, TitleOverlay::StorePrice, key, ToJson(prices));
}

/// An offer that runs already is started, and one that does not is stopped: either way it is as the list wants.
template <class Change>
void ChangeOffer(Change change, ErrorCode alreadySo) {
    try {
        change();
    } catch (const Refusal& refusal) {
        // Only the one expected refusal counts as success; any other, such as for an unknown item,
        // goes on to the caller.
        if (refusal.error.QuobCode != alreadySo) throw;
    }
}

// The IDs are read in full before the first notification goes out, so the query is finished by the
// time that sending writes anything.
void NotifyEveryone(Call& call, const std::string& notificationID) {
    for (const std::string& profile : call.db.All<std::string>("SELECT id FROM profiles"))
        SendTitleNotification(call, profile, notificationID);
}

/// The most clans that an action may reach down the board.
constexpr int kMostTopClans = 100;

/// The members of the best clans, the best clan's first.
std::vector<std::string> MembersOfTopClans(Call& call, std::string_view statistic, int count) {
    // Clans are appended in the order of `TopClans`, and fewer clans than `count` simply give a
    // shorter list.
    std::vector<std::string> members;
    for (const std::string& clan : Clans::TopClans(call, statistic, count))
        std::ranges::move(Clans::MemberIDs(call, clan), back_inserter(members));
    return members;
}

// Both ends count as valid: 1 and 100 pass, 0 and 101 are refused. The statistic must be the one
// that clans keep, as a ranking by another would find no clans to reach.
void CheckTopClans(int nTop, std::string_view statistic, std::string_view where) {
    if (nTop < 1 || nTop > kMostTopClans)
        throw InputError("{}: it reaches the top {} clans, but 1 to {} may be reached", where, nTop, kMostTopClans);
    if (statistic != ClanExperienceStatistic)
        throw InputError("{}: clans are ranked by '{}', which they do not keep; only '{}' is kept", where, statistic,
                         ClanExperienceStatistic);
}

bool IsGroupChat(std::string_view chatID) {
    return chatID == ChatIDs::Global || chatID == ChatIDs::DefaultServer || chatID == ChatIDs::DefaultRegion;
}

// Adds the document and the action's type to the error, which by itself tells only what failed to
// parse.
template <class Settings>
Settings Read(const TaskEvent& action, std::string_view where) {
    try {
        return action.GetContent<Settings>();
    } catch (const InputError& error) {
        throw InputError("{}: the settings of {} do not read: {}", where, NameOf(action.EventType), error.what());
    }
}

/// Whether the shelves have it, as a lookup there refuses what they lack.
template <class Lookup>
bool Exists(Lookup lookup) {
    // Only a `Refusal` means that the entry is lacking; other exceptions pass through, so that a
    // real failure is not reported as a missing name.
    try {
        lookup();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

}  // namespace

// Copies the map, changes the copy and provides it anew. A second action for the same kind
// replaces the first, and one for a kind that has its own case in the switches below is never
// reached, as only their default branches look here.
void AddTaskAction(Features& features, TaskEventType kind, TaskAction action) {
    TaskActions actions = features.Has<TaskActions>() ? features.Get<TaskActions>() : TaskActions{};
    actions[kind] = action;
    features.Provide(std::move(actions));
}

// Expects an action that `CheckTaskAction` has accepted.
void RunTaskAction(Call& call, const TaskEvent& action) {
    switch (action.EventType) {
        case TaskEventType::UPDATE_PROFILE_EXP_MULTIPLY:
            return TitleOverlay::Set(call, TitleOverlay::ExperienceFactor, "",
                                     action.GetContent<TaskSetProfileExpMultiplyEvent>().ExpMultiply);
        case TaskEventType::ENANLE_OR_DISABLE_STORE: {
            const auto settings = action.GetContent<TaskSetStoreActivityEvent>();
            return TitleOverlay::Set(call, TitleOverlay::Store, settings.StoreID, settings.Enabled);
        }
        case TaskEventType::SET_STORE_ITEM_PRICE:
            return SetPrice(call, action.GetContent<TaskSetStoreItemPriceEvent>());
        case TaskEventType::ENABLE_OR_DISABLE_ITEM_IN_STORE: {
            const auto settings = action.GetContent<TaskSetItemStoreActivityEvent>();
            return TitleOverlay::Set(call, TitleOverlay::StoreItem, ItemKey(settings.StoreID, settings.ItemID),
                                     settings.Enabled);
        }
        case TaskEventType::START_STORE_GLOBAL_SPECIAL_OFFER: {
            const std::string item = action.GetContent<TaskStartSpecialOfferEvent>().ItemID;
            // The lambda borrows `item` and `call` by reference, which holds because `ChangeOffer`
            // runs it before it returns.
            return ChangeOffer([&] { StartGlobalOffer(call, item); }, ErrorCode::TASK_ALREADY_RUNNING);
        }
        case TaskEventType::STOP_STORE_GLOBAL_SPECIAL_OFFER: {
            const std::string item = action.GetContent<TaskStopSpecialOfferEvent>().ItemID;
            return ChangeOffer([&] { StopGlobalOffer(call, item); }, ErrorCode::TASK_ALREADY_STOPPED);
        }
        case TaskEventType::SEND_MESSAGE_TO_CHAT: {
            const auto settings = action.GetContent<TaskSendMessageToChatEvent>();
            Chats::PostNotice(call, settings.ChatID, settings.ChatMessage);
            return;
        }
        case TaskEventType::ENABLE_OR_DISABLE_CALENDAR: {
            const auto settings = action.GetContent<TaskSetCalendarActivityEvent>();
            return TitleOverlay::Set(call, TitleOverlay::Calendar, settings.CalendarID, settings.Enabled);
        }
        case TaskEventType::SEND_NOTIFICATION:
            return NotifyEveryone(call, action.GetContent<TaskSendNotificationEvent>().NotificationID);
        case TaskEventType::UPDATE_TITLE_DATA: {
            const auto settings = action.GetContent<TaskUpdateTitleDataEvent>();
            return TitleOverlay::Set(call, TitleOverlay::TitleData, settings.TitleID, settings.RawDataToUpdate);
        }
        case TaskEventType::EXECUTE_FUNCTION: {
            const auto settings = action.GetContent<TaskExecuteFunctionEvent>();
            return RunFunction(call, settings.FunctionName, settings.RequestRaw);
        }
        case TaskEventType::RESET_PROFILE_LEADERBOARD:
            return Boards(call).StartNewVersion(action.GetContent<TaskResetLeaderboardEvent>().StatisticName);
        case TaskEventType::REWARD_MEMBERS_OF_TOP_CLAN: {
            const auto settings = action.GetContent<TaskRewardMembersOfTopClansEvent>();
            for (const std::string& member : MembersOfTopClans(call, settings.StatisticName, settings.nTop))
                GrantReward(call, member, settings.Reward);
            return;
        }
        case TaskEventType::EXECUTE_EVENTS_FOR_MEMBERS_OF_TOP_CLAN: {
            const auto settings = action.GetContent<TaskExecuteEventMembersOfTopClansEvent>();
            // The members are gathered once, before the loop, so events that move clans on the
            // board do not change who is reached in this run.
            for (const std::string& member : MembersOfTopClans(call, settings.StatisticName, settings.nTop))
                RunProfileActions(call, member, settings.Events);
            return;
        }
        default:
            if (const TaskAction* known = Known(call.features, action.EventType)) return known->run(call, action);
            throw std::runtime_error(fmt::format("the server cannot carry out {}", NameOf(action.EventType)));
    }
}

void CheckTaskAction(const Features& features, const TaskEvent& action, std::string_view where) {
    // Throws unless `holds`; `what` and `name` complete the message, as in "names the store
    // 'shop', which the title lacks".
    const auto require = [&](bool holds, std::string_view what, std::string_view name) {
        if (!holds)
            throw InputError("{}: {} names {} '{}', which the title lacks", where, NameOf(action.EventType), what,
                             name);
    };
    // Fetched for every kind of action, so the shelves must be loaded before any action is
    // checked.
    const Shelves& shelves = features.Get<Shelves>();
    const auto requireItem = [&](std::string_view storeID, std::string_view itemID) {
        // The store goes first, so that a missing store is reported as such and not as a missing
        // item.
        require(Exists([&] { shelves.Store(storeID); }), "the store", storeID);
        require(Exists([&] { shelves.Item(storeID, itemID); }), "the store item", ItemKey(storeID, itemID));
    };
    switch (action.EventType) {
        case TaskEventType::UPDATE_PROFILE_EXP_MULTIPLY: {
            const float factor = Read<TaskSetProfileExpMultiplyEvent>(action, where).ExpMultiply;
            // Written as a negated range so that NaN is refused too: every comparison with it is
            // false, and `factor <= 0 || factor > 100` would let it pass. 0 fails, 0.5 and 100
            // pass.
            if (!(factor > 0 && factor <= 100))
                throw InputError("{}: the experience factor is {}, but it goes above 0 to 100", where, factor);
            return;
        }
        case TaskEventType::ENANLE_OR_DISABLE_STORE: {
            const std::string store = Read<TaskSetStoreActivityEvent>(action, where).StoreID;
            return require(Exists([&] { shelves.Store(store); }), "the store", store);
        }
        case TaskEventType::SET_STORE_ITEM_PRICE: {
            const auto settings = Read<TaskSetStoreItemPriceEvent>(action, where);
            requireItem(settings.StoreID, settings.ItemID);
            // The currency must already have a price on the shelf, so an action can change a price
            // but not add a currency. `requireItem` has to come before, as `Item` refuses an
            // unknown item with a `Refusal` that nothing here would turn into an `InputError`.
            require(shelves.Item(settings.StoreID, settings.ItemID).Prices.Contains(settings.CurrencyCode),
                    "a price in", settings.CurrencyCode);
            // Zero is allowed.
            if (settings.CurrencyValue < 0) throw InputError("{}: a price cannot be {}", where, settings.CurrencyValue);
            return;
        }
        case TaskEventType::ENABLE_OR_DISABLE_ITEM_IN_STORE: {
            const auto settings = Read<TaskSetItemStoreActivityEvent>(action, where);
            return requireItem(settings.StoreID, settings.ItemID);
        }
        case TaskEventType::START_STORE_GLOBAL_SPECIAL_OFFER:
            // Global offers name an item only, so it is looked up in the one store that holds
            // them.
            return requireItem(StoresContainer::GLOBAL_OFFER_STORE_ID,
                               Read<TaskStartSpecialOfferEvent>(action, where).ItemID);
        case TaskEventType::STOP_STORE_GLOBAL_SPECIAL_OFFER:
            return requireItem(StoresContainer::GLOBAL_OFFER_STORE_ID,
                               Read<TaskStopSpecialOfferEvent>(action, where).ItemID);
        case TaskEventType::SEND_MESSAGE_TO_CHAT: {
            const auto settings = Read<TaskSendMessageToChatEvent>(action, where);
            require(IsGroupChat(settings.ChatID), "the shared chat", settings.ChatID);
            if (settings.ChatMessage.empty()) throw InputError("{}: the chat message is empty", where);
            return;
        }
        case TaskEventType::ENABLE_OR_DISABLE_CALENDAR: {
            const std::string id = Read<TaskSetCalendarActivityEvent>(action, where).CalendarID;
            return require(features.Get<CalendarContainer>().GetInstanceByID(id), "the calendar", id);
        }
        case TaskEventType::SEND_NOTIFICATION: {
            const std::string id = Read<TaskSendNotificationEvent>(action, where).NotificationID;
            return require(features.Get<NotificationsData>().Find(id), "the notification", id);
        }
        case TaskEventType::UPDATE_TITLE_DATA: {
            const auto settings = Read<TaskUpdateTitleDataEvent>(action, where);
            require(HasTitleData(features, settings.TitleID), "the title data", settings.TitleID);
            try {
                // Parsed only to see whether it throws; the result is dropped, and the raw text is
                // what `RunTaskAction` stores.
                Json::Parse(settings.RawDataToUpdate);
            } catch (const InputError& error) {
                throw InputError("{}: the title data for '{}' is no JSON: {}", where, settings.TitleID, error.what());
            }
            return;
        }
        case TaskEventType::EXECUTE_FUNCTION: {
            const auto settings = Read<TaskExecuteFunctionEvent>(action, where);
            // The function is looked up by its endpoint's path, so the feature that registers it
            // must have been added before this check.
            require(features.Find(Endpoint(settings.FunctionName).Path()), "the function", settings.FunctionName);
            if (!settings.RequestRaw.empty()) Json::Parse(settings.RequestRaw);
            return;
        }
        case TaskEventType::RESET_PROFILE_LEADERBOARD: {
            const std::string statistic = Read<TaskResetLeaderboardEvent>(action, where).StatisticName;
            const StatisticDefinition* board = features.Get<StatisticsData>().Find(statistic);
            // `board` is tested first, as `Find` gives null for an unknown statistic. Boards that
            // clans own and the players' experience cannot be reset this way.
            require(board && board->Owner == StatisticOwner::Player && statistic != PlayerExpStatistic,
                    "the players' board", statistic);
            return;
        }
        case TaskEventType::REWARD_MEMBERS_OF_TOP_CLAN: {
            const auto settings = Read<TaskRewardMembersOfTopClansEvent>(action, where);
            CheckTopClans(settings.nTop, settings.StatisticName, where);
            if (settings.Reward.IsEmpty()) throw InputError("{}: the top clans' reward is empty", where);
            return CheckReward(features, settings.Reward, where);
        }
        case TaskEventType::EXECUTE_EVENTS_FOR_MEMBERS_OF_TOP_CLAN: {
            const auto settings = Read<TaskExecuteEventMembersOfTopClansEvent>(action, where);
            return CheckTopClans(settings.nTop, settings.StatisticName, where);
        }
        default:
            // The registered action brings its own check, which gets the same arguments and must
            // throw for bad settings itself.
            if (const TaskAction* known = Known(features, action.EventType))
                return known->check(features, action, where);
            throw InputError("{}: the server cannot carry out {}", where, NameOf(action.EventType));
    }
}

}  // namespace vq::server
