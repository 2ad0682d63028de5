#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The windows that a lobby island can open.
enum class WindowID { NONE, SHOP, FRIENDS, FORGE, EVENTS, MATCHMAKING, CLAN };

/// A floating island of the lobby that opens one window when it is pressed.
class LobbyIsland : public Component {
public:
    WindowID Window = WindowID::NONE;
    COMPONENT(LobbyIsland, Window);

    void ClickHandler();
    OPERATIONS(ClickHandler);
};

}  // namespace vq
