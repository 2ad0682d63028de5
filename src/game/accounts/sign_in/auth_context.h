#pragma once

#include "engine/scene/component.h"

namespace vq {

class LoginForm;
struct QuobLoginResult;

/// Runs a scene in which the player logs in through forms. A new player is then named, and any other goes on.
class AuthContext : public Component {
public:
    std::string LobbyScene;  ///< Where a player who is logged in goes.
    /// The forms show even to a player who is logged in already, who may log in to another account with them.
    bool formsWhenLoggedIn = false;
    COMPONENT(AuthContext, LobbyScene, formsWhenLoggedIn);

private:
    void OnSceneStart() override { Init(); }

    void Init();
    void ShowLoginScreen();
    void OnLoginComplete(const QuobLoginResult& result);

    Ref<vq::LoginForm> LoginForm;
};

}  // namespace vq
