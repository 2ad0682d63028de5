#pragma once

#include <map>

#include "protocol/categories.h"
#include "protocol/community/chat.h"
#include "protocol/custom_data.h"
#include "protocol/economy/reward.h"
#include "protocol/level_rewards.h"
#include "protocol/requests.h"
#include "protocol/server_call.h"

namespace vq {

/// Which notifications a list asks for: all that a player holds, or only those addressed to everyone.
enum class NotificationRequest { PROFILE, GLOBAL };
enum class NotificationTarget { PROFILE, GLOBAL };

/// The empty base of the typed data that a game attaches to a notification.
struct QuobNotificationCustomData : QuobBaseCustomData {};

struct ProfileNotificationTemplate;

/// Its custom data travels compressed.
struct QuobNotification : ICompressedCustomData {
    std::string ID;          ///< Of its definition.
    std::string InstanceID;  ///< Of this player's copy, which every call about it names.
    Date CreatedDate;
    std::string Title;
    std::string Message;
    std::string Category;
    std::string ExternalURL;  ///< Carried, never opened.
    bool Read = false;
    NotificationTarget Target{};
    bool HasReward = false;
    bool VisibleForNewPlayer = false;  ///< A global one reaches players who registered after it was made.
    bool Rewarded = false;
    RewardObject Reward;
    RECORD(QuobNotification, ID, InstanceID, CreatedDate, Title, Message, Category, ExternalURL, Read, Target,
           HasReward, VisibleForNewPlayer, Rewarded, Reward);

    /// Nothing is left to do with it: it has been opened and, if it carries a reward, claimed.
    bool ReadAndRewarded() const { return HasReward ? Read && Rewarded : Read; }

    /// Each with a new id of its own.
    static QuobNotification FromProfileTemplate(const ProfileNotificationTemplate& notificationTemplate);
    static QuobNotification FromRewardDelivery(const RewardDelivery& delivery, const RewardObject& reward);
};

/// A notification that one player sends another.
struct ProfileNotificationTemplate {
    std::string Title;
    std::string Message;
    std::optional<vq::RewardObject> RewardObject;
    std::string RawCustomData;  ///< Compressed JSON, as a notification carries it.
    RECORD(ProfileNotificationTemplate, Title, Message, RewardObject, RawCustomData);

    /// The typed data, which `PrepareCustomData` packs into `RawCustomData`; it does not travel itself.
    std::optional<Json> CustomData;

    template <std::derived_from<QuobNotificationCustomData> T>
    void SetCustomData(const T& data) {
        CustomData = ToJson(data);
    }
    /// Without custom data, `RawCustomData` stays as it is.
    void PrepareCustomData();
};

/// The title's notifications, under "QuobNotifications". The server and the content tools read it; the game does not.
struct NotificationsData {
    static constexpr std::string_view ALL_CATEGORY = "ALL";
    static constexpr std::string_view UNDEFINED_CATEGORY = "undefined";
    static constexpr int MAX_NOTIFICATIONS_LENGTH = 100;

    std::optional<vq::Categories> Categories;
    std::vector<QuobNotification> NotificationsList;
    QuobTTL TTL{};
    std::optional<int> NotificationSecondsTTL;
    RECORD(NotificationsData, Categories, NotificationsList, TTL, NotificationSecondsTTL);

    void SetCategories(vq::Categories categories) { Categories = std::move(categories); }
    /// The names, "ALL" first. A missing document is made, empty.
    std::vector<std::string> GetCategories();
    /// The names that a notification may be given, "undefined" first.
    std::vector<std::string> GetCategoriesToSelect();
    void AddNotification(QuobNotification notification) { NotificationsList.push_back(std::move(notification)); }
    /// Those of its id.
    void RemoveNotification(const QuobNotification& notification);
    std::vector<QuobNotification>& GetNotifications() { return NotificationsList; }
    /// By `ID`. Throws `InputError` when two share one.
    std::map<std::string, QuobNotification> GetNotificationsAsDictionary() const;
    /// In seconds; -1 for never.
    int GetTTL() const { return TTL == QuobTTL::CUSTOM_VALUE && NotificationSecondsTTL ? *NotificationSecondsTTL : -1; }
    const QuobNotification* Find(std::string_view id) const {
        for (const QuobNotification& notification : NotificationsList)
            if (notification.ID == id) return &notification;
        return nullptr;
    }
};

struct FunctionGetNotificationsRequest : FunctionBaseRequest {
    NotificationRequest Request{};
    int MaxCount = 0;
    std::string Category;  ///< Empty or "ALL" for any.
    RECORD(FunctionGetNotificationsRequest, Request, MaxCount, Category);
};

struct FunctionSendNotificationToProfileRequest : FunctionBaseRequest {
    std::string ToProfileID;
    ProfileNotificationTemplate NotificationTemplate;
    RECORD(FunctionSendNotificationToProfileRequest, ToProfileID, NotificationTemplate);
};

/// Sends the title's notification of that id.
struct FunctionSendNotificationRequest : FunctionBaseRequest {
    std::string NotificationID;
    RECORD(FunctionSendNotificationRequest, NotificationID);
};

struct FunctionGetNotificationsResult {
    std::vector<QuobNotification> Notifications;
    RECORD(FunctionGetNotificationsResult, Notifications);
};

struct FunctionModifyNotificationResult {
    QuobNotification Notification;
    RECORD(FunctionModifyNotificationResult, Notification);
};

struct FunctionClaimNotificationRewardResult {
    GrantRewardResult RewardResult;
    QuobNotification Notification;
    RECORD(FunctionClaimNotificationRewardResult, RewardResult, Notification);
};

struct FunctionSendNotificationResult {
    QuobNotification Notification;
    RECORD(FunctionSendNotificationResult, Notification);
};

}  // namespace vq

namespace vq::ServerFunctions {
inline constexpr ServerCall<FunctionSendNotificationRequest, FunctionSendNotificationResult> SendNotificationMethod{
    "SendNotification"};
inline constexpr ServerCall<FunctionGetNotificationsRequest, FunctionGetNotificationsResult> GetNotificationsMethod{
    "GetNotifications"};
inline constexpr ServerCall<FunctionIDRequest, FunctionModifyNotificationResult> ReadNotificationMethod{
    "ReadNotification"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionBadgeResult> GetNotificationBadgeMethod{
    "GetNotificationBadge"};
inline constexpr ServerCall<FunctionSendNotificationToProfileRequest, FunctionSendNotificationResult>
    SendNotificationToProfileMethod{"SendNotificationToProfile"};
inline constexpr ServerCall<FunctionIDRequest, FunctionClaimNotificationRewardResult> ClaimNotificationRewardMethod{
    "ClaimNotificationReward"};
inline constexpr ServerCall<FunctionIDRequest, FunctionModifyNotificationResult> RemoveNotificationMethod{
    "RemoveNotificationReward"};
}  // namespace vq::ServerFunctions
