#pragma once

#include "base/clock.h"
#include "services/realtime/realtime_client.h"

namespace vq {

class GGUI;
class InputField;

/// Takes the player from the nickname field into a shared world area: screens the name, keeps the account on one
/// device, fetches the pass, joins or makes a room of the scene's area, and spawns the player's networked horse.
class PnConnect : public RealtimeCallbacks {
public:
    static inline Ref<PnConnect> instance;
    static inline uint8_t maxPlayersPerRoom = 10;
    /// Minutes after which another device's claim on the account lapses, and after which ours is renewed.
    static constexpr double kClaimMinutes = 5, kHeartbeatMinutes = 4.5;

    std::string gameVersion = "18";  ///< Only players of the same version meet.
    std::string prefabname;          ///< The networked horse's template.
    Ref<SceneObject> start;          ///< The spawn point; the object "multistart" when not set.
    Ref<InputField> nick;
    SceneEvent<SceneObject*> playercreated;
    float posrandomsize = 30;  ///< Half the side of the square around `start` that the horse spawns in, metres.
    bool joinlobby = false;    ///< Lists the rooms in the log in place of joining one.
    /// Where names and typed lines are reported, before "/mavemultia/"; empty for the game's own server.
    std::string reportbase;
    COMPONENT(PnConnect, gameVersion, prefabname, start, nick, playercreated, posrandomsize, joinlobby, reportbase);

    Ref<GGUI> status;  ///< The widget "mstatus".
    Date currentTime;  ///< Of the last claim on the account; the next is due 4.5 minutes after it.

    /// The buttons "play online" and "play offline".
    void phonconnect();
    void playoff();
    OPERATIONS(phonconnect, playoff);

    /// Reports one text to the content server, and forgets the answer.
    Routine sendnick(std::string text);
    relay::Properties CreateRoomProperties() const;
    std::vector<std::string> CreateRoomPropertiesForLobby() const { return {"levelIndex"}; }

    /// Whether a nickname is one that may be shown: none of its three forms is reported.
    static bool IsCleanNickname(std::string_view text);
    /// What "deviceid" holds for this device: a hash of its id, which is itself a login.
    static std::string DeviceClaim();

private:
    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<relay::RoomInfo>& rooms) override;
    void OnJoinRandomFailed(int code) override;
    void OnJoinedRoom() override;
    void OnPlayerEnteredRoom(const RealtimePlayer& player) override;
    void OnPlayerLeftRoom(const RealtimePlayer& player) override;
    void OnPlayerPropertiesUpdate(const RealtimePlayer& player, const relay::Properties& changed) override;
    void OnDisconnected(DisconnectCause cause) override;

    void Begin(bool offline);
    void CheckDevice();
    void FetchToken();
    void SaveClaim(bool whole);
    void ShowStatus(bool shown, std::string_view text = {});

    bool heartbeatPending_ = false;
};

}  // namespace vq
