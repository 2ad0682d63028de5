#pragma once

#include "engine/scene/component.h"

namespace vq {

class ChatView;

/// A panel of one private chat, bound to the player it is with. Opening it, and each leaving of it, marks that dialog
/// read; either clearing may fail unseen, since the next one mends it.
class PrivateMessageView : public Component {
public:
    Ref<vq::ChatView> ChatView;
    COMPONENT(PrivateMessageView, ChatView);

    void Setup(const std::string& userID);
    const std::string& UserID() const { return userID_; }

private:
    void OnDisable() override;

    std::string userID_;  ///< The other player's profile.
};

}  // namespace vq
