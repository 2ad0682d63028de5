#pragma once

#include "engine/scene/component.h"

namespace vq {

struct BaseAuthResult;

/// Opens the profile icon and the balances when a lobby starts, and leaves for the sign-in when the player logs out.
/// Escape closes the window in front.
class LobbyContext : public Component {
public:
    std::string LoginScene;  ///< The scene to load after a logout.
    COMPONENT(LobbyContext, LoginScene);

    void Init();
    void OnUserLogout(const BaseAuthResult&);

private:
    void OnCreate() override;
    void OnSceneStart() override { Init(); }
    void OnFrame() override;
};

}  // namespace vq
