/*
 * Gives a networked player its name tag, bubble and badge, and passes chat between devices as
 * indices into shared phrase lists. SendChat goes through CanSend and out as a call; LoadChat or
 * LoadChatAdvanced turns the indices back into text on the receiving side. Bubbles share one
 * pending hide, cc, while blockchat stops sending during a countdown or when chat is turned off.
 */
#include "game/multiplayer/pn_player.h"

#include "base/log.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/ui/text_mesh.h"
#include "game/multiplayer/pn_basic_chat.h"
#include "game/multiplayer/pn_connect.h"
#include "game/shell/game_manager.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

constexpr int kWinterArea = 2;
constexpr float kBadgeGap = 0.12f;  ///< Metres between the name and its badge.

}  // namespace

void PnPlayer::OnCreate() {
    pw = GetComponent<NetworkView>();
    // Without a connection manager the object drops its network parts, and networked_ stays false
    // for derived classes to test.
    if (!PnConnect::instance) {
        Destroy(pw);
        Destroy(this);
        return;
    }
    networked_ = true;
    if (pw && pw->IsMine()) localplayer = this;
    HandleCall("ChatMessage", &PnPlayer::LoadChat);
    HandleCall("ChatMessageAdvanced", &PnPlayer::LoadChatAdvanced);
}

void PnPlayer::OnDestroy() {
    // Another player object may have taken the place by now, and must keep it.
    if (localplayer == this) localplayer = nullptr;
}

void PnPlayer::OnNetworkInstantiate(RealtimePlayer& player) {
    player.tagObject = &Object();
    tag = &Instantiate(LoadTemplate("multiplayer/nametag"), &Object());
    tag->SetLocalPosition(textoffset);
    // The template's children go by position: name, bubble, then an optional badge.
    tm = tag->Child(0).GetComponent<TextMesh>();
    message = tag->Child(1).GetComponent<TextMesh>();
    if (tm) {
        if (ZyvPrefBase::GetInt("disablenick") == 1) tm->SetEnabled(false);
        if (Scenes::CurrentIndex() == kWinterArea) tm->SetColor(Color::Hex(0xeb4138));
        // The name is screened on the showing device too. It is set before the badge is placed,
        // whose offset depends on its width: a name 1 metre wide puts the badge at -(0.5 + 0.12) =
        // -0.62.
        tm->SetText(PnConnect::IsCleanNickname(player.nickname) ? player.nickname : "Horse");
        // The badge shares the name's origin, so that it stays beside the name from every side.
        if (auto* badge = tag->ChildCount() > 2 ? tag->Child(2).GetComponent<TextMesh>() : nullptr)
            badge->SetOffset({-(tm->Width() / 2 + kBadgeGap), 0});
    }
    if (message) {
        if (ZyvPrefBase::GetInt("disablechat") == 1) {
            message->SetEnabled(false);
            // Turning chat off also stops this device from sending, through CanSend.
            blockchat = true;
        }
        message->Object().SetActive(false);
    }
    if (player.isLocal && GameManager::showpremium && tag->ChildCount() > 2) tag->Child(2).SetActive(true);
}

void PnPlayer::UpdateProps(const relay::Properties& table) {
    const auto premium = table.find("prem");
    const int32_t* shown = premium != table.end() ? std::get_if<int32_t>(&premium->second) : nullptr;
    // Only switches the badge on; a missing or different value leaves it as it was.
    if (shown && *shown == 1 && tag && tag->ChildCount() > 2) tag->Child(2).SetActive(true);
}

bool PnPlayer::CanSend() {
    if (blockchat || !pw || Time::Now() - lastchat < kChatInterval) return false;
    // Passing the check uses up the interval, so callers ask only when they are about to send.
    lastchat = float(Time::Now());
    return true;
}

void PnPlayer::SendChat(int index) {
    if (!CanSend()) return;
    Log::Info("send chat {}", index);
    pw->RPC("ChatMessage", index);
}

void PnPlayer::SendChat(const std::vector<int16_t>& indices) {
    if (CanSend()) pw->RPC("ChatMessageAdvanced", indices);
}

void PnPlayer::LoadChat(int index) {
    const std::vector<std::string>& phrases = PnBasicChat::chatitems;
    // The index comes from another device and may lie outside this list.
    if (index < 0 || size_t(index) >= phrases.size() || !message) return;
    if (phrases[index] == kCountdown) {
        message->Object().SetActive(true);
        // A hide left over from an earlier bubble would blank the countdown partway.
        cc.Stop();
        StartRoutine(Countdown());
        return;
    }
    ShowBubble(phrases[index]);
}

void PnPlayer::LoadChatAdvanced(std::vector<int16_t> indices) {
    const std::vector<std::string>& words = PnBasicChat::chatitems_advanced;
    std::string text;
    for (const int16_t index : indices) {
        // One unknown word drops the whole message, so a sentence is never shown with gaps.
        if (index < 0 || size_t(index) >= words.size()) return;
        text += words[index] + ' ';
    }
    if (message) ShowBubble(text);
}

void PnPlayer::ShowBubble(const std::string& text) {
    message->SetText(text);
    message->Object().SetActive(true);
    // Otherwise the previous message's hide would cut this one short of its three seconds.
    cc.Stop();
    cc = StartRoutine(disablechat());
}

Routine PnPlayer::disablechat() {
    co_await Seconds(kBubbleSeconds);
    if (message) message->Object().SetActive(false);
}

Routine PnPlayer::Countdown() {
    blockchat = true;
    for (const char* step : {"3", "2", "1", "Go!"}) {
        if (message) message->SetText(step);
        co_await Seconds(1);
    }
    if (message) message->Object().SetActive(false);
    // Reads the setting again, so that a player who turned chat off stays blocked after the
    // countdown.
    blockchat = ZyvPrefBase::GetInt("disablechat") == 1;
}

}  // namespace vq
