/*
 * Builds notifications from a player's template or a reward delivery, and answers lookups on the
 * title's list and its categories. Both builders start from a default notification and fill in a
 * random id, the texts and the reward, so `InstanceID`, `CreatedDate` and the rest keep their
 * defaults. `PrepareCustomData` has to run before `FromProfileTemplate`, which copies
 * `RawCustomData` and ignores the typed `CustomData`.
 */
#include "protocol/community/notifications.h"

#include "base/compressor.h"
#include "base/crypto.h"
#include "base/error.h"

namespace vq {
namespace {

/// A random (version 4) GUID in its usual text form.
std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // The version and variant bits overwrite random ones: 0xAB in byte 6 becomes 0x4B, and 0xFF in
    // byte 8 becomes 0xBF.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    const std::string hex = ToHex(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

std::vector<std::string> WithFirst(std::string_view first, const std::optional<Categories>& categories) {
    std::vector<std::string> names{std::string(first)};
    if (categories) names.insert(names.end(), categories->List.begin(), categories->List.end());
    return names;
}

}  // namespace

QuobNotification QuobNotification::FromProfileTemplate(const ProfileNotificationTemplate& notificationTemplate) {
    QuobNotification notification;
    notification.ID = NewGuid();
    notification.Title = notificationTemplate.Title;
    notification.Message = notificationTemplate.Message;
    notification.HasReward = notificationTemplate.RewardObject.has_value();
    // `Reward` is not optional, so a missing one turns into an empty object and `HasReward` alone
    // tells the two apart.
    notification.Reward = notificationTemplate.RewardObject.value_or(RewardObject{});
    notification.CustomRawData = notificationTemplate.RawCustomData;
    return notification;
}

QuobNotification QuobNotification::FromRewardDelivery(const RewardDelivery& delivery, const RewardObject& reward) {
    QuobNotification notification;
    notification.ID = NewGuid();
    notification.Title = delivery.NotificationTitle;
    notification.Message = delivery.NotificationMessage;
    notification.HasReward = true;
    notification.Reward = reward;
    return notification;
}

void ProfileNotificationTemplate::PrepareCustomData() {
    if (CustomData) RawCustomData = Compressor::Compress(CustomData->Text());
}

std::vector<std::string> NotificationsData::GetCategories() {
    if (!Categories) Categories.emplace();
    return WithFirst(ALL_CATEGORY, Categories);
}

std::vector<std::string> NotificationsData::GetCategoriesToSelect() {
    // Unlike `GetCategories`, this leaves a missing document missing and returns just "undefined".
    return WithFirst(UNDEFINED_CATEGORY, Categories);
}

void NotificationsData::RemoveNotification(const QuobNotification& notification) {
    std::erase_if(NotificationsList, [&](const QuobNotification& each) { return each.ID == notification.ID; });
}

std::map<std::string, QuobNotification> NotificationsData::GetNotificationsAsDictionary() const {
    std::map<std::string, QuobNotification> byID;
    for (const QuobNotification& notification : NotificationsList) {
        // `emplace` keeps the first entry and returns false for a repeated id, which would
        // otherwise be dropped silently.
        if (!byID.emplace(notification.ID, notification).second)
            throw InputError("two notifications have the id '{}'", notification.ID);
    }
    return byID;
}

}  // namespace vq
