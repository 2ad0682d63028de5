#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The lobby's row of buttons: each opens one of the meta-game's windows, and one goes back to the game.
class IconsPanel : public Component {
public:
    std::string GameScene;  ///< The scene that `LoadGame` opens.
    COMPONENT(IconsPanel, GameScene);

    void ShowStore();
    void ShowInvertory();
    void ShowLootBox();
    void ShowForge();
    void ShowRoulette();
    void ShowFriends();
    void ShowClan();
    void ShowChat();
    void ShowNotification();
    void ShowTournament() {}
    void ShowAchievements();
    void ShowDailyTasks();
    void ShowDailyBonus();
    void ShowLeaderboards();
    void ShowMatchmaking();
    void ShowEvents();
    void LoadGame();
    OPERATIONS(ShowStore, ShowInvertory, ShowLootBox, ShowForge, ShowRoulette, ShowFriends, ShowClan, ShowChat,
               ShowNotification, ShowTournament, ShowAchievements, ShowDailyTasks, ShowDailyBonus, ShowLeaderboards,
               ShowMatchmaking, ShowEvents, LoadGame);
};

}  // namespace vq
