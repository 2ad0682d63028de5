/*
 * Carries out lists of actions from the title's data on behalf of one player. RunProfileActions
 * makes a call for that player and hands it each action in order. Run knows some kinds itself and
 * looks the others up in a map that features fill through AddProfileAction. One kind leads to
 * RunFunction, whose function may start another list, so the nesting is counted and limited.
 */
#include "server/cloud/accounts/profile_actions.h"

#include "base/log.h"
#include "server/cloud/accounts/avatars.h"
#include "server/cloud/accounts/profile_data.h"
#include "server/cloud/community/notifications.h"
#include "server/cloud/economy/offers.h"

namespace vq::server {
namespace {

using ProfileActions = std::map<ProfileEventType, ProfileAction>;

// The switch comes before the map, so an action registered for one of the kinds named here is not
// reached.
void Run(Call& call, const ProfileEvent& action) {
    switch (action.EventType) {
        case ProfileEventType::SET_CUSTOM_DATA: {
            const auto settings = action.GetContent<ProfileSetCustomDataEvent>();
            return WriteProfileData(call, call.profile, settings.DataKey, settings.DataValue);
        }
        case ProfileEventType::GRANT_SPECIAL_OFFER:
            GrantSpecialOffer(call, call.profile,
                              action.GetContent<ProfileGrantSpefialOfferEvent>().SpecialOfferItemID);
            return;
        case ProfileEventType::SEND_NOTIFICATION:
            SendTitleNotification(call, call.profile, action.GetContent<ProfileSendNotificationEvent>().NotificationID);
            return;
        case ProfileEventType::GRANT_AVATAR:
            return GrantAvatar(call, call.profile, action.GetContent<ProfileGrantAvatarEvent>().AvatarID);
        case ProfileEventType::EXECUTE_FUNCTION: {
            const auto settings = action.GetContent<ProfileExecuteFunctionEvent>();
            return RunFunction(call, settings.FunctionName, settings.RequestRaw);
        }
        default:
            if (call.features.Has<ProfileActions>()) {
                const ProfileActions& known = call.features.Get<ProfileActions>();
                if (const auto found = known.find(action.EventType); found != known.end())
                    return found->second(call, action);
            }
            // An unknown kind is logged and passed over, and the rest of the list still runs.
            Log::Warning("The server cannot carry out the profile action {}", NameOf(action.EventType));
    }
}

}  // namespace

void AddProfileAction(Features& features, ProfileEventType kind, ProfileAction action) {
    // Copies the map so far, or starts an empty one, and provides it again with the new entry. A
    // second action for the same kind replaces the first.
    ProfileActions actions = features.Has<ProfileActions>() ? features.Get<ProfileActions>() : ProfileActions{};
    actions[kind] = action;
    features.Provide(std::move(actions));
}

void RunProfileActions(Call& call, std::string_view profile, const ProfileEventContainer& actions) {
    Call owner = call.For(std::string(profile));
    // An exception from one action ends the list, and the later ones do not run.
    for (const ProfileEvent& action : actions.Events) Run(owner, action);
}

void RunFunction(Call& call, std::string_view name, std::string_view requestJson) {
    const Features::Function* function = call.features.Find(Endpoint(name).Path());
    if (!function) throw std::runtime_error(fmt::format("the title names the unknown function '{}'", name));
    // A call runs on one thread from start to end, so this counts the functions that its lists have led into.
    thread_local int depth = 0;
    // Tested before the count goes up, so a refusal leaves it unchanged. The outermost function
    // sees 0 and the eighth sees 7; a ninth inside it sees 8 and is refused.
    if (depth >= kMostNestedFunctions)
        Refuse(ServiceCode::ExecutionError, ErrorCode::INVALID_INPUT,
               fmt::format("The title's actions lead to functions more than {} deep, at '{}'", kMostNestedFunctions,
                           name));
    ++depth;
    // Lowers the count on every way out, exceptions included. Otherwise a failed call would leave
    // its depth behind for the thread's next one.
    const struct Leave {
        ~Leave() { --depth; }
    } leave;
    Json value = Json::Parse(requestJson.empty() ? JsonPlugin::EMPTY_JSON : requestJson);
    // Set after parsing, so that it overwrites whatever id the body brought.
    value["ProfileID"] = call.profile;
    // Such a read and its write are one step, which here may write at once.
    if (function->writeOnlyIfNeeded) {
        function->write(call, value);
        return;
    }
    // What the read step returns becomes the write step's input, as with a prepared request.
    // Either step may be missing, and the final result is dropped.
    if (function->read) value = function->read(call, value);
    if (function->write) function->write(call, value);
}

}  // namespace vq::server
