/*
 * Describes actions on a player: an enum value names the kind, and a record derived from
 * ProfileEvent carries the parameters of that kind. ProfileEventContainer is the list type for
 * such entries. The records only hold data, so nothing here checks a name, an id or an amount.
 */
#pragma once

#include "protocol/actions.h"

namespace vq {

/// What can be done to one player. The settings records below follow this order.
enum class ProfileEventType {
    // The values are implicit, from 0 here to 9 for the last, so an entry put in the middle shifts
    // the numbers of those after it.
    SET_CUSTOM_DATA,
    UPDATE_STATISTIC_VALUE,
    ADD_STATISTIC_VALUE,
    GRANT_SPECIAL_OFFER,
    EXECUTE_FUNCTION,
    ADD_ACHIEVEMENT_POINT,
    GRANT_CALENDAR_INSTANCE,
    SEND_NOTIFICATION,
    GRANT_AVATAR,
    CONVERT_STATISTIC_TO_EXP,
};

using ProfileEvent = ActionEntry<ProfileEventType>;
using ProfileEventContainer = ActionList<ProfileEvent>;

struct ProfileSetCustomDataEvent : ProfileEvent {
    std::string DataKey;
    std::string DataValue;
    RECORD(ProfileSetCustomDataEvent, DataKey, DataValue);
};

// Declares the same fields as ProfileAddStatisticEvent, so the fields alone do not tell the two
// apart.
struct ProfileUpdateStatisticEvent : ProfileEvent {
    std::string StatisticName;
    int StatisticValue = 0;
    RECORD(ProfileUpdateStatisticEvent, StatisticName, StatisticValue);
};

struct ProfileAddStatisticEvent : ProfileEvent {
    std::string StatisticName;
    int StatisticValue = 0;
    RECORD(ProfileAddStatisticEvent, StatisticName, StatisticValue);
};

/// Grants a special offer.
struct ProfileGrantSpefialOfferEvent : ProfileEvent {
    std::string SpecialOfferItemID;
    RECORD(ProfileGrantSpefialOfferEvent, SpecialOfferItemID);
};

struct ProfileExecuteFunctionEvent : ProfileEvent {
    std::string FunctionName;
    // Kept as unparsed text, so one record can serve functions with different parameters.
    std::string RequestRaw;
    RECORD(ProfileExecuteFunctionEvent, FunctionName, RequestRaw);
};

struct ProfileAddAchievementPointEvent : ProfileEvent {
    std::string AchievementID;
    int Points = 0;
    RECORD(ProfileAddAchievementPointEvent, AchievementID, Points);
};

struct ProfileGrantCalendarEvent : ProfileEvent {
    std::string CalendarID;
    RECORD(ProfileGrantCalendarEvent, CalendarID);
};

struct ProfileSendNotificationEvent : ProfileEvent {
    std::string NotificationID;
    RECORD(ProfileSendNotificationEvent, NotificationID);
};

struct ProfileGrantAvatarEvent : ProfileEvent {
    std::string AvatarID;
    RECORD(ProfileGrantAvatarEvent, AvatarID);
};

// Adds only the statistic's name; an amount or a rate has no field here.
struct ProfileConvertStatisticToExpEvent : ProfileEvent {
    std::string StatisticName;
    RECORD(ProfileConvertStatisticToExpEvent, StatisticName);
};

}  // namespace vq
