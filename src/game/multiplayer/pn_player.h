#pragma once

#include "services/realtime/network_view.h"

namespace vq {

class TextMesh;

/// Every networked player's object: the name tag over it on every device, the chat bubble, the countdown and the
/// badge. It sends the local player's chat, a message at most every 0.75 s.
class PnPlayer : public NetworkBehaviour {
public:
    static inline Ref<PnPlayer> localplayer;
    static constexpr float kChatInterval = 0.75f;  ///< Seconds between two messages of one player.
    static constexpr float kBubbleSeconds = 3;
    static constexpr std::string_view kCountdown = "[Countdown]";  ///< The phrase that starts a countdown instead.

    Vec3 textoffset{0, 2, 0};  ///< Where the tag stands, in the object's space.
    COMPONENT(PnPlayer, textoffset);

    Ref<NetworkView> pw;
    Ref<TextMesh> tm;       ///< The name line.
    Ref<TextMesh> message;  ///< The bubble line.
    Ref<SceneObject> tag;
    float lastchat = 0;  ///< Game time of the last message sent.
    bool blockchat = false;
    RoutineHandle cc;  ///< The bubble's pending hide.

    /// A phrase, or words of the allowed list, by their indices.
    void SendChat(int index);
    void SendChat(const std::vector<int16_t>& indices);
    void LoadChat(int index);
    void LoadChatAdvanced(std::vector<int16_t> indices);
    virtual void ResetGame() {}
    /// The player's changed properties.
    virtual void UpdateProps(const relay::Properties& table);

    Routine Countdown();
    Routine disablechat();

protected:
    void OnCreate() override;
    void OnNetworkInstantiate(RealtimePlayer& player) override;
    void OnDestroy() override;

    /// False when there is no connection manager, and the object has become a plain local one.
    bool IsNetworked() const { return networked_; }

private:
    bool CanSend();
    void ShowBubble(const std::string& text);

    bool networked_ = false;
};

}  // namespace vq
