/*
 * Takes the player from the name field into a shared room. Begin checks the name and, for online
 * play, starts a chain of callbacks: CheckDevice reads who holds the account, SaveClaim writes
 * this device's claim, FetchToken gets the pass and connects. The room client's events then lead
 * through OnConnectedToMaster to joining or creating a room, and OnJoinedRoom spawns the horse.
 * While in a room, OnFrame renews the claim's time. The field currentTime serves both as the stamp
 * that is saved and as the start of the wait for the next renewal.
 */
#include "game/multiplayer/pn_connect.h"

#include <cctype>

#include "base/crypto.h"
#include "base/log.h"
#include "base/profanity.h"
#include "engine/content/scenes.h"
#include "engine/device/device.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "game/accounts/auth/device_identity.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/multiplayer/fab_realtime.h"
#include "game/multiplayer/pn_player.h"
#include "game/shell/game_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/registry/ggui.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "services/cloud/cloud_client.h"
#include "services/http/http_client.h"

namespace vq {
namespace {

constexpr std::string_view kDefaultNick = "Horse";

int64_t UnixSeconds(Date date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

// Letters and digits of ASCII only. The cast keeps isalnum defined for high bytes, and the second
// test refuses those that a locale would count as letters.
bool IsPlain(char symbol) {
    return std::isalnum(static_cast<unsigned char>(symbol)) != 0 && static_cast<unsigned char>(symbol) < 128;
}

QuobProfileModule* Profile() {
    return shopfetcher::instance ? shopfetcher::instance->profilemodule : nullptr;
}

std::string ValueText(const relay::Value& value) {
    return std::visit(
        []<class T>(const T& item) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) return item;
            // Tested before the arithmetic case because bool is arithmetic too and would otherwise
            // print as 1 or 0.
            if constexpr (std::is_same_v<T, bool>) return item ? "true" : "false";
            if constexpr (std::is_arithmetic_v<T>) return std::to_string(item);
            return "…";
        },
        value);
}

}  // namespace

std::string PnConnect::DeviceClaim() {
    // The profile holds the first 32 hex digits, which are 16 bytes of the digest, and not the
    // device id itself. The result has to be the same on each run, since CheckDevice compares it
    // with the stored claim.
    return ToHex(Digest(DeviceIdentity::DEVICE_ID())).substr(0, 32);
}

bool PnConnect::IsCleanNickname(std::string_view text) {
    // Two further readings of the name catch words broken up by signs or spaces: "a.b c" gives
    // "abc" in letters and "a bc" in spaced. A hit in any of the three readings refuses the name.
    std::string letters, spaced;
    for (const char symbol : text) {
        if (IsPlain(symbol)) letters += symbol;
        if (symbol != ' ') spaced += IsPlain(symbol) ? symbol : ' ';
    }
    return !ContainsProfanity(text) && !ContainsProfanity(letters) && !ContainsProfanity(spaced);
}

void PnConnect::OnCreate() {
    instance = this;
    currentTime = Device::Now();
    // Announced to the client before any room is joined, since OnJoinedRoom instantiates by this
    // same name.
    if (!prefabname.empty()) RealtimeClient::Current().AllowPrefab(prefabname);
}

void PnConnect::OnSceneStart() {
    if (!start) start = FindObject("multistart", Inactive::Include);
    status = GameGUI::GetGGUI("mstatus");
    if (nick) nick->SetText(ZyvPrefBase::GetString("nick", std::string(kDefaultNick)));
}

void PnConnect::phonconnect() {
    Begin(false);
}

void PnConnect::playoff() {
    Begin(true);
}

void PnConnect::Begin(bool offline) {
    const std::string text = nick ? nick->GetText() : std::string(kDefaultNick);
    if (!IsCleanNickname(text)) {
        // A refused name is replaced by the default and nothing is started; the player has to
        // press again.
        if (nick) nick->SetText(std::string(kDefaultNick));
        return;
    }
    // Read before the new name overwrites it, because the last line sends a name only if it has
    // changed.
    const std::string previous = ZyvPrefBase::GetString("nick", std::string(kDefaultNick));
    RealtimeClient& client = RealtimeClient::Current();
    client.nickName = text;
    ZyvPrefBase::SetString("nick", text);
    ZyvPrefBase::Save();
    client.gameVersion = gameVersion;

    if (offline) {
        // Offline play needs no profile, claim or token, so the whole chain from CheckDevice on is
        // left out.
        client.SetOfflineMode(true);
        NavigationManager::SetActive("connection", false);
        ShowStatus(false);
    } else {
        client.SetOfflineMode(false);
        CheckDevice();
        NavigationManager::SetActive("connection", false);
        ShowStatus(true);
    }
    if (text != kDefaultNick && text != previous) StartRoutine(sendnick(text));
}

void PnConnect::CheckDevice() {
    QuobProfileModule* profile = Profile();
    if (!profile) return Log::Warning("Nobody is signed in to claim the account for");
    using Result = QuobGetProfileDataResult;
    profile->GetProfileData(
        QuobProfileModule::Keys{"deviceid", "ts"}, Done<Result>(this, [this](const Result& result) {
            // SaveClaim stamps the claim with this time, so it is taken before any of the branches
            // below.
            currentTime = Device::Now();
            if (!result.IsSuccess) return;
            // No holder means the account is free, and both id and time are written. If this
            // device is the holder, only the time is renewed.
            const UserDataRecord* holder = result.Data.Find("deviceid");
            if (!holder) return SaveClaim(true);
            if (holder->Value == DeviceClaim()) return SaveClaim(false);
            const UserDataRecord* stamp = result.Data.Find("ts");
            const auto stamped = stamp ? ParseNumber<int64_t>(stamp->Value) : std::nullopt;
            // A claim without a time of its own has lapsed.
            const double age = stamped ? double(UnixSeconds(currentTime) - *stamped) / 60 : kClaimMinutes + 1;
            // A stamp 600 seconds old has an age of 10 minutes. Another device's claim still holds
            // at exactly kClaimMinutes and is taken over only beyond that.
            if (age > kClaimMinutes) return SaveClaim(true);
            PopupViewer::ShowSimplePopup({"Login Error", "User is already logged in from another device", {}});
        }));
}

void PnConnect::SaveClaim(bool whole) {
    const std::string stamp = std::to_string(UnixSeconds(currentTime));
    // The token is asked for only once the claim is stored; a failed save ends the attempt here.
    const Done<> saved(this, [this](const QuobBaseResult& result) {
        if (!result.IsSuccess) return Log::Info("eror saving deviceid");
        FetchToken();
    });
    if (whole) {
        // Id and time go out in one save, so that a new holder does not stand beside the previous
        // holder's time.
        TextMap<std::string> claim;
        claim["deviceid"] = DeviceClaim();
        claim["ts"] = stamp;
        Profile()->SaveProfileData(std::move(claim), saved);
    } else {
        Profile()->SaveProfileData("ts", stamp, saved);
    }
}

void PnConnect::FetchToken() {
    RealtimeClient& client = RealtimeClient::Current();
    const auto connect = [](GetRealtimeTokenResult& answer) {
        RealtimeClient& realtime = RealtimeClient::Current();
        // The port comes with the token and has to be set before Connect is called.
        realtime.settings.port = uint16_t(answer.RelayPort);
        realtime.Connect({shopfetcher::profileid, std::move(answer.Token)});
    };
    const auto failed = [](const QuobError& error) { Log::Error("gettoken:{}", error.Message); };
    FabExecuter::Get<FabRealtime>().GetRealtimeToken(client.settings.appId,
                                                     Reply<GetRealtimeTokenResult>(GetLifetime(), connect, failed));
}

void PnConnect::OnConnectedToMaster() {
    RealtimeClient& client = RealtimeClient::Current();
    // With joinlobby set, the path ends in the lobby, and no room is joined from here.
    if (joinlobby) return client.JoinLobby();
    client.JoinRandomRoom(CreateRoomProperties(), maxPlayersPerRoom);
    ShowStatus(true, "Joining Game");
}

void PnConnect::OnJoinedLobby() {
    Log::Info("{} Players Online", RealtimeClient::Current().LobbyCount());
}

void PnConnect::OnRoomListUpdate(const std::vector<relay::RoomInfo>& rooms) {
    for (const relay::RoomInfo& room : rooms) {
        // Null when the property is absent or holds another type than int32_t; such a room is
        // logged as "summer".
        const auto* level = room.properties.contains("levelIndex")
                                ? std::get_if<int32_t>(&room.properties.find("levelIndex")->second)
                                : nullptr;
        Log::Info("{} {} {} {} {} {}", room.name, level && *level == 2 ? "winter" : "summer", room.master, room.players,
                  room.open, room.removed);
    }
}

void PnConnect::OnJoinRandomFailed(int code) {
    // A full server would refuse a new room as well, so only the other failures, such as finding
    // no fitting room, go on to create one.
    if (code == relay::kServerFull)
        return PopupViewer::ShowSimplePopup({"Server is full", "Cannot connect due to server traffic.", {}});
    RealtimeClient::Current().CreateRoom(maxPlayersPerRoom, CreateRoomProperties(), CreateRoomPropertiesForLobby());
    ShowStatus(true, "Creating Room");
}

void PnConnect::OnJoinedRoom() {
    // The spawn centre is the start object, else the main camera, else the origin. Each axis is
    // then shifted by up to posrandomsize either way, at unchanged height.
    const SceneObject* spawn = start ? start.Get() : Camera::Main() ? &Camera::Main()->Object() : nullptr;
    const Vec3 centre = spawn ? spawn->Position() : Vec3(0);
    // Drawn apart for each player, so that players whose games share a seed do not spawn in one place.
    Random random(uint64_t(Random::Shared().Bits()) ^ (uint64_t(RealtimeClient::Current().LocalActor()) << 32));
    const float dx = random.Range(-posrandomsize, posrandomsize);
    const float dz = random.Range(-posrandomsize, posrandomsize);
    SceneObject* horse = RealtimeClient::Current().Instantiate(prefabname, centre + Vec3(dx, 0, dz), Quat(1, 0, 0, 0));
    if (!horse) return;
    // Set before the event is raised, so that listeners already find the horse as the current
    // player.
    GameManager::SetPlayer(horse, false);
    ShowStatus(false);
    playercreated.Raise(horse);
}

void PnConnect::OnPlayerEnteredRoom(const RealtimePlayer&) {
    RealtimeClient& client = RealtimeClient::Current();
    // Only the master client changes the room, so the players do not all send the same request.
    // With maxPlayersPerRoom at 4, a count of 4 closes the room, and a fall to 3 opens it again in
    // OnPlayerLeftRoom.
    if (client.IsMasterClient() && client.PlayerCount() >= maxPlayersPerRoom) client.SetRoomOpen(false);
}

void PnConnect::OnPlayerLeftRoom(const RealtimePlayer&) {
    RealtimeClient& client = RealtimeClient::Current();
    if (client.IsMasterClient() && client.PlayerCount() < maxPlayersPerRoom) client.SetRoomOpen(true);
}

void PnConnect::OnPlayerPropertiesUpdate(const RealtimePlayer& player, const relay::Properties& changed) {
    Log::Info("player prop {}", player.tagObject ? player.tagObject->name : "");
    for (const auto& [key, value] : changed) Log::Info("custom {} {}", key, ValueText(value));
    // A player's properties can change while no object is tagged to it yet; the change is then
    // logged but not applied.
    PnPlayer* tagged = player.tagObject ? player.tagObject->GetComponent<PnPlayer>() : nullptr;
    if (tagged) tagged->UpdateProps(changed);
}

void PnConnect::OnDisconnected(DisconnectCause cause) {
    Log::Warning("Disconnected from the rooms: {}", int(cause));
    ShowStatus(true, "Disconnected");
}

void PnConnect::OnFrame() {
    // The pending flag keeps a slow save from being followed by another on each frame until its
    // answer comes.
    if (!RealtimeClient::Current().InRoom() || heartbeatPending_ || !Profile()) return;
    const Date now = Device::Now();
    if (now - currentTime <= std::chrono::seconds(int(kHeartbeatMinutes * 60))) return;
    // Set 5 seconds ahead, and the saved stamp with it; the answer then puts currentTime back to
    // the real time.
    currentTime = now + std::chrono::seconds(5);
    heartbeatPending_ = true;
    Profile()->SaveProfileData("ts", std::to_string(UnixSeconds(currentTime)),
                               Done<>(this, [this](const QuobBaseResult& result) {
                                   // Cleared on success and failure alike, or one failed save
                                   // would end the renewals for good.
                                   heartbeatPending_ = false;
                                   if (result.IsSuccess) {
                                       currentTime = Device::Now();
                                       return Log::Info("saving ts");
                                   }
                                   Log::Info("eror saving deviceid");
                                   // The wait starts over from 3 seconds ahead, so the next try
                                   // comes a full interval and 3 seconds later and not on the next
                                   // frame.
                                   currentTime = Device::Now() + std::chrono::seconds(3);
                               }));
}

void PnConnect::OnDestroy() {
    // Find can return null, unlike the uses of Current elsewhere, so a client that is already gone
    // is passed over.
    if (RealtimeClient* client = RealtimeClient::Find(); client && client->IsConnected()) client->Disconnect();
    // Another PnConnect may have put itself here in its OnCreate; its entry must not be cleared.
    if (instance == this) instance = nullptr;
}

void PnConnect::ShowStatus(bool shown, std::string_view text) {
    if (!status) return;
    status->Object().SetActive(shown);
    // An empty text changes only the visibility and leaves the label's last words.
    if (!text.empty()) status->Set(std::string(text));
}

relay::Properties PnConnect::CreateRoomProperties() const {
    // The cast fixes the stored type: OnRoomListUpdate reads the value as int32_t and would find
    // nothing under another integer type.
    return {{"levelIndex", int32_t(Scenes::CurrentIndex())}};
}

// The text is taken by value because the routine runs on over later frames, after the caller's
// string may have gone.
Routine PnConnect::sendnick(std::string text) {
    std::string base = reportbase;
    // A reportbase that is set comes first; otherwise the cloud client's address serves, if it is
    // a web one.
    if (base.empty() && CloudClient::Current().Address().starts_with("http")) base = CloudClient::Current().Address();
    // With the game's own server nothing leaves the machine.
    if (base.empty()) co_return;
    while (base.ends_with('/')) base.pop_back();
    HttpClient client;
    // Escaping keeps a name or chat line with spaces or slashes within one path segment. The
    // answer is ignored.
    client.Send({.url = base + "/mavemultia/" + HttpClient::Escape(text), .timeout = std::chrono::seconds(10)},
                [](const HttpResponse&) {});
    // The client is local to the routine, so it has to be polled until idle; leaving earlier would
    // destroy it with the request still under way.
    for (; !client.IsIdle(); client.Poll()) co_await NextFrame();
}

}  // namespace vq
