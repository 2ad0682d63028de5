/*
 * Keeps the players' inboxes, which come from two sources. Notifications addressed to everyone
 * stay in the title's data and are copied afresh for each request, with one player's marks laid
 * over them; the others are rows of the player's own, which SendToInbox inserts. Listed merges
 * both and leaves out what has expired or been removed. Reading, removing and claiming find their
 * notification in that merged list through RequireCopy, then store its new state with Mark in the
 * table that fits its source. A reward sent to the inbox is paid when it is claimed, while Deliver
 * can also grant one directly.
 */
#include "server/cloud/community/notifications.h"

#include <set>

#include "protocol/accounts/levels.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/economy/rewards.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr std::string_view kNotificationsKey = "QuobNotifications";
/// Before the id of a notification that the title addresses to everyone, as the id of each player's copy.
constexpr std::string_view kGlobalPrefix = "global-";
// These three limits apply to what SendToProfile is given; the title's own notifications are not
// measured against them.
constexpr size_t kMaxTitleBytes = 128;
constexpr size_t kMaxMessageBytes = 2048;
constexpr size_t kMaxCustomDataBytes = 4096;
// Limits how many own notifications are listed, not how many are stored. Beyond the newest 1000,
// older ones are absent from lists and the badge and can't be claimed, until removing newer ones
// makes room.
constexpr int kMostInInbox = 1000;

// A listed notification together with its source, which tells Mark the table that holds its state.
struct Copy {
    QuobNotification notification;
    bool isGlobal = false;
};

// A negative TTL means that nothing expires. Otherwise the result is the oldest creation time
// still shown: with a TTL of 86400 it lies one day back, and a notification created at exactly
// that moment is still listed.
std::optional<Date> ExpiredBefore(Call& call) {
    const int ttl = call.Get<NotificationsData>().GetTTL();
    if (ttl < 0) return std::nullopt;
    return call.now - std::chrono::seconds(ttl);
}

bool InCategory(const QuobNotification& notification, std::string_view category) {
    return category.empty() || category == NotificationsData::ALL_CATEGORY || notification.Category == category;
}

/// The title's notifications for everyone that this player may see, with their own marks on them.
std::vector<QuobNotification> GlobalCopies(Call& call, std::optional<Date> expiredBefore) {
    // Without a profile row the player counts as registered just now, which hides older
    // notifications unless they are marked as visible for new players.
    const Date registered =
        call.db.One<Date>("SELECT created FROM profiles WHERE id = ?", call.profile).value_or(call.now);
    std::vector<QuobNotification> copies;
    for (const QuobNotification& defined : call.Get<NotificationsData>().NotificationsList) {
        if (defined.Target != NotificationTarget::GLOBAL) continue;
        if (defined.CreatedDate < registered && !defined.VisibleForNewPlayer) continue;
        if (expiredBefore && defined.CreatedDate < *expiredBefore) continue;
        QuobNotification copy = defined;
        // The id is built the same way on each request, so a player can refer to a copy that is
        // stored nowhere: the title's "spring" is listed as "global-spring". RequireCopy
        // recognises the prefix, and Mark uses the plain ID as the key.
        copy.InstanceID = std::string(kGlobalPrefix) + defined.ID;
        const auto marks = call.db.One<bool, bool, bool>(
            "SELECT read, rewarded, removed FROM global_notification_marks WHERE profile = ? AND id = ?", call.profile,
            defined.ID);
        // A player who has not touched the notification has no row, and the copy then keeps the
        // flags of the title's definition.
        if (marks) {
            const auto& [read, rewarded, removed] = *marks;
            // The definition is shared by all players, so removing it for one of them means hiding
            // it by this mark.
            if (removed) continue;
            copy.Read = read;
            copy.Rewarded = rewarded;
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

std::vector<QuobNotification> OwnCopies(Call& call, std::optional<Date> expiredBefore) {
    std::vector<QuobNotification> copies;
    // With no expiry the lower bound is Date{}, the clock's epoch, which lets later rows through.
    // Sorting newest first before the limit makes it cut off the oldest.
    for (auto& [instance, read, rewarded, notification] : call.db.All<std::string, bool, bool, QuobNotification>(
             "SELECT instance, read, rewarded, notification FROM notifications "
             "WHERE profile = ? AND NOT removed AND created >= ? ORDER BY created DESC LIMIT ?",
             call.profile, expiredBefore.value_or(Date{}), kMostInInbox)) {
        // The columns override what the stored notification says, because Mark updates the columns
        // and leaves the stored text as it was sent.
        notification.InstanceID = std::move(instance);
        notification.Read = read;
        notification.Rewarded = rewarded;
        copies.push_back(std::move(notification));
    }
    return copies;
}

/// Newest first.
std::vector<QuobNotification> Listed(Call& call, NotificationRequest request) {
    const std::optional<Date> expiredBefore = ExpiredBefore(call);
    std::vector<QuobNotification> listed = GlobalCopies(call, expiredBefore);
    // Any other kind of request gets the notifications for everyone and nothing of the player's
    // own.
    if (request == NotificationRequest::PROFILE)
        std::ranges::move(OwnCopies(call, expiredBefore), back_inserter(listed));
    // The two sources are each added as a block, so the merged list has to be sorted as a whole.
    // Being stable, the sort keeps notifications for everyone ahead of own ones with the same
    // date.
    std::ranges::stable_sort(listed, std::greater{}, &QuobNotification::CreatedDate);
    return listed;
}

Copy RequireCopy(Call& call, const std::string& instanceID) {
    // Searching the visible list, not the tables, applies the same rules as listing does: what is
    // expired, removed or hidden from a new player can't be read, removed or claimed either.
    for (QuobNotification& notification : Listed(call, NotificationRequest::PROFILE)) {
        if (notification.InstanceID == instanceID)
            return {std::move(notification), instanceID.starts_with(kGlobalPrefix)};
    }
    Refuse(ErrorCode::NOTIFICATION_NOT_FOUND, "There is no such notification");
}

// Writes all three flags at once, so `copy` must carry the current values of those that should
// stay. For a global notification the first mark inserts the row and later ones overwrite it; an
// own notification already has its row.
void Mark(Call& call, const Copy& copy, bool removed) {
    const QuobNotification& notification = copy.notification;
    if (copy.isGlobal) {
        call.db.Execute(
            "INSERT INTO global_notification_marks VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET read = ?3, "
            "rewarded = ?4, removed = ?5",
            call.profile, notification.ID, notification.Read, notification.Rewarded, removed);
    } else {
        call.db.Execute(
            "UPDATE notifications SET read = ?, rewarded = ?, removed = ? WHERE profile = ? AND instance = ?",
            notification.Read, notification.Rewarded, removed, call.profile, notification.InstanceID);
    }
}

FunctionGetNotificationsResult List(Call& call, const FunctionGetNotificationsRequest& request) {
    // A MaxCount of 0 or less gives one notification, and one above the maximum gives the maximum.
    const auto most = size_t(std::clamp(request.MaxCount, 1, NotificationsData::MAX_NOTIFICATIONS_LENGTH));
    FunctionGetNotificationsResult result;
    for (QuobNotification& notification : Listed(call, request.Request)) {
        // The limit counts what passed the category filter, so notifications of other categories
        // don't use up places.
        if (result.Notifications.size() == most) break;
        if (InCategory(notification, request.Category)) result.Notifications.push_back(std::move(notification));
    }
    return result;
}

FunctionModifyNotificationResult Read(Call& call, const FunctionIDRequest& request) {
    Copy copy = RequireCopy(call, request.ID);
    copy.notification.Read = true;
    Mark(call, copy, false);
    return {std::move(copy.notification)};
}

// Removing takes an unclaimed reward along: the notification is no longer listed afterwards, so
// Claim can't find it.
FunctionModifyNotificationResult Remove(Call& call, const FunctionIDRequest& request) {
    const Copy copy = RequireCopy(call, request.ID);
    Mark(call, copy, true);
    return {copy.notification};
}

FunctionClaimNotificationRewardResult Claim(Call& call, const FunctionIDRequest& request) {
    Copy copy = RequireCopy(call, request.ID);
    QuobNotification& notification = copy.notification;
    if (!notification.HasReward || notification.Rewarded)
        Refuse(ErrorCode::ALREADY_REWARDED, "There is nothing to claim");
    // Claiming also marks the notification as read. The mark is written before the reward is
    // granted, and a later claim finds Rewarded set and is refused.
    notification.Read = notification.Rewarded = true;
    Mark(call, copy, false);
    return {GrantReward(call, call.profile, notification.Reward), notification};
}

FunctionBadgeResult Badge(Call& call) {
    // Counts over both sources and all categories, within the same expiry and inbox limits as the
    // list.
    const auto unseen = std::ranges::count_if(Listed(call, NotificationRequest::PROFILE),
                                              [](const QuobNotification& copy) { return !copy.ReadAndRewarded(); });
    return {static_cast<int>(unseen)};
}

/// A player may write to another; only an operator may attach a reward, which must be one that could be granted.
FunctionSendNotificationResult SendToProfile(Call& call, const FunctionSendNotificationToProfileRequest& request) {
    const ProfileNotificationTemplate& sent = request.NotificationTemplate;
    // Separates three cases: no reward, which any player may send; a reward object that is empty,
    // which is refused even from an operator; and a real reward, which needs an operator.
    const bool rewarded = sent.RewardObject && !sent.RewardObject->IsEmpty();
    if (sent.RewardObject && !rewarded) Refuse(ErrorCode::INVALID_INPUT, "The reward is empty");
    if (rewarded && !call.isOperator)
        Refuse(ServiceCode::NotAuthorized, ErrorCode::NOT_ENOUGH_RIGHTS, "Only an operator may send a reward");
    if (rewarded) {
        for (const auto& [code, amount] : sent.RewardObject->BundledVirtualCurrencies) {
            if (amount == 0) Refuse(ErrorCode::INVALID_INPUT, "A reward's amounts are positive");
        }
        // CheckReward reports through InputError, which suits the startup check in CheckTitle.
        // Here a sender caused the problem, so it becomes a refusal with the same text.
        try {
            CheckReward(call.features, *sent.RewardObject, "reward");
        } catch (const InputError& error) {
            Refuse(ErrorCode::INVALID_INPUT, error.what());
        }
    }
    RequireAtMost(kMaxTitleBytes, sent.Title, "The title");
    RequireAtMost(kMaxMessageBytes, sent.Message, "The message");
    RequireAtMost(kMaxCustomDataBytes, sent.RawCustomData, "The custom data");
    // The inbox table references profiles, so an unknown receiver is refused here with a clear
    // message before the insert could fail on the reference.
    if (!ProfileExists(call, request.ToProfileID)) Refuse(ErrorCode::INVALID_INPUT, "There is no such player");

    QuobNotification notification = QuobNotification::FromProfileTemplate(sent);
    notification.Category = NotificationsData::UNDEFINED_CATEGORY;
    // The result can be dereferenced because SendToInbox returns nothing only for a notification
    // that claims a reward but has an empty one, and empty rewards were refused above.
    return {*SendToInbox(call, request.ToProfileID, std::move(notification))};
}

FunctionSendNotificationResult SendDefined(Call& call, const FunctionSendNotificationRequest& request) {
    return {SendTitleNotification(call, call.profile, request.NotificationID)};
}

void CheckTitle(const Features& features, const NotificationsData& data) {
    std::set<std::string_view> ids;
    for (const QuobNotification& notification : data.NotificationsList) {
        // The ids must differ because a player's marks on a global notification are stored under
        // its id; two with the same id would share their read and claimed states.
        if (notification.ID.empty() || !ids.insert(notification.ID).second)
            throw InputError("{} needs a different id for each notification, not '{}'", kNotificationsKey,
                             notification.ID);
        // SendTitleNotification relies on this: it takes the value of SendToInbox's result, which
        // would be absent for such a notification.
        if (notification.HasReward && notification.Reward.IsEmpty())
            throw InputError("{}'s notification '{}' has a reward that is empty", kNotificationsKey, notification.ID);
        CheckReward(features, notification.Reward, kNotificationsKey);
    }
    // The registration and level events may send notifications by id. Checking those ids at
    // startup keeps a wrong one from surfacing later, when a player registers or levels up. The
    // level table must therefore be available before this runs.
    const auto& levels = features.Get<ProfileLevelTable>();
    std::vector<const ProfileEventContainer*> actions{&levels.RegistrationEvents};
    for (const ProfileEventContainer& level : levels.LevelEvents) actions.push_back(&level);
    for (const ProfileEventContainer* list : actions) {
        for (const ProfileEvent& action : list->Events) {
            if (action.EventType != ProfileEventType::SEND_NOTIFICATION) continue;
            const std::string id = action.GetContent<ProfileSendNotificationEvent>().NotificationID;
            if (!data.Find(id)) throw InputError("the level table sends the unknown notification '{}'", id);
        }
    }
}

}  // namespace

std::optional<QuobNotification> SendToInbox(Call& call, std::string_view profile, QuobNotification notification) {
    if (notification.HasReward && notification.Reward.IsEmpty()) return std::nullopt;
    // An ID that is already set is kept, while InstanceID is made anew each time, since it is the
    // key of the row within the player's inbox.
    if (notification.ID.empty()) notification.ID = NewId();
    notification.InstanceID = NewId();
    notification.CreatedDate = call.now;
    notification.Target = NotificationTarget::PROFILE;
    notification.Read = notification.Rewarded = false;
    call.db.Execute(
        "INSERT INTO notifications (profile, instance, created, read, rewarded, removed, notification) "
        "VALUES (?, ?, ?, 0, 0, 0, ?)",
        profile, notification.InstanceID, call.now, notification);
    return notification;
}

QuobNotification SendTitleNotification(Call& call, std::string_view profile, std::string_view notificationID) {
    const QuobNotification* defined = call.Get<NotificationsData>().Find(notificationID);
    if (!defined) Refuse(ErrorCode::NOTIFICATION_NOT_FOUND, "There is no such notification");
    QuobNotification copy = *defined;
    // The inbox copy gets an ID of its own, so sending the same notification twice gives two
    // independent ones.
    copy.ID = NewId();
    return SendToInbox(call, profile, std::move(copy)).value();
}

std::optional<GrantRewardResult> Deliver(Call& call, const std::string& profile, const RewardDelivery& delivery,
                                         const RewardObject& reward) {
    // Each delivery type other than GRANT_IMMEDIATELY goes to the inbox. An absent result then
    // means that nothing was granted yet; it doesn't tell a sent reward from an empty one that
    // SendToInbox dropped.
    if (delivery.DeliveryType == RewardDeliveryType::GRANT_IMMEDIATELY) return GrantReward(call, profile, reward);
    QuobNotification notification = QuobNotification::FromRewardDelivery(delivery, reward);
    notification.Category = NotificationsData::UNDEFINED_CATEGORY;
    SendToInbox(call, profile, std::move(notification));
    return std::nullopt;
}

void AddNotifications(Features& features) {
    features.Migrate("notifications", {R"(
        CREATE TABLE notifications (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            instance TEXT NOT NULL,
            created INTEGER NOT NULL,
            read INTEGER NOT NULL,
            rewarded INTEGER NOT NULL,
            removed INTEGER NOT NULL,
            notification TEXT NOT NULL,
            PRIMARY KEY (profile, instance)
        ) WITHOUT ROWID;
        CREATE INDEX notifications_by_date ON notifications (profile, created);
        CREATE TABLE global_notification_marks (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            id TEXT NOT NULL,
            read INTEGER NOT NULL,
            rewarded INTEGER NOT NULL,
            removed INTEGER NOT NULL,
            PRIMARY KEY (profile, id)
        ) WITHOUT ROWID)"});
    // CheckTitle runs on the loaded data before the calls are registered, so a faulty document
    // stops the setup here.
    CheckTitle(features, features.Load<NotificationsData>(kNotificationsKey));
    features.Read(ServerFunctions::GetNotificationsMethod, Right::Owner, List);
    features.Read(ServerFunctions::GetNotificationBadgeMethod, Right::Owner, Badge);
    features.Write(ServerFunctions::ReadNotificationMethod, Right::Owner, Read);
    features.Write(ServerFunctions::RemoveNotificationMethod, Right::Owner, Remove);
    features.Write(ServerFunctions::ClaimNotificationRewardMethod, Right::Owner, Claim);
    features.Write(ServerFunctions::SendNotificationToProfileMethod, Right::Owner, SendToProfile);
    features.Write(ServerFunctions::SendNotificationMethod, Right::Operator, SendDefined);
}

}  // namespace vq::server
