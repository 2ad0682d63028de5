#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/clans/clan_avatar.h"
#include "protocol/community/leaderboards.h"

namespace vq {

struct QuobGetLeaderboardResult;
struct QuobGetClanLeaderboardResult;

enum class LeaderboardTabType { PLAYERS, CLANS, FRIENDS };
enum class LeaderboardView { TOP, AROUND };

class PlayerLeaderboardScroller : public PreloadScroller<ProfileLeaderboardEntry> {
public:
    COMPONENT(PlayerLeaderboardScroller);
    float DeltaToPreload() const override { return 0.75f; }
};

class ClanLeaderboardScroller : public PreloadScroller<ClanLeaderboardEntry> {
public:
    COMPONENT(ClanLeaderboardScroller);
    float DeltaToPreload() const override { return 0.75f; }
};

/// A medal picture for each of the first places, and the number below them.
class PlaceDrawer : public Component {
public:
    std::vector<Ref<SceneObject>> Places;  ///< The first place's first.
    Ref<Text> PlaceText;
    COMPONENT(PlaceDrawer, Places, PlaceText);

    /// 0 is the first place. A negative one, `UnplacedPosition`, shows nothing.
    void Draw(int place);
    void Clear();
};

/// A player's row: place, avatar with its online mark, name and value. The player's own is bold on its colour.
class LeaderboardUser : public Component, public IScrollableItem<ProfileLeaderboardEntry> {
public:
    Ref<Image> Background;
    Ref<Text> DisplayName;
    Ref<PlaceDrawer> Place;
    Ref<AvatarDrawer> Avatar;
    Ref<Text> Value;
    Color DefaultColor;
    Color ActiveColor;
    COMPONENT(LeaderboardUser, Background, DisplayName, Place, Avatar, Value, DefaultColor, ActiveColor);

    void Display(const ProfileLeaderboardEntry& entry) override;
};

/// A clan's row: place, emblem, name and value. The player's own clan is bold on its colour.
class LeaderboardClan : public Component, public IScrollableItem<ClanLeaderboardEntry> {
public:
    Ref<Image> Background;
    Ref<Text> DisplayName;
    Ref<PlaceDrawer> Place;
    Ref<ClanAvatarDrawer> Avatar;
    Ref<Text> Value;
    Color DefaultColor;
    Color ActiveColor;
    COMPONENT(LeaderboardClan, Background, DisplayName, Place, Avatar, Value, DefaultColor, ActiveColor);

    void Display(const ClanLeaderboardEntry& entry) override;
};

/// One tab of the window, with the board that it shows.
class LeaderboardTab : public Component {
public:
    LeaderboardTabType TabType = LeaderboardTabType::PLAYERS;
    LeaderboardView TabView = LeaderboardView::TOP;
    std::string StatisticName;
    std::string TitleText;
    int MaxCount = 50;
    COMPONENT(LeaderboardTab, TabType, TabView, StatisticName, TitleText, MaxCount);

    Event<LeaderboardTab*> OnTabSelected;

    bool IsActive() const;
    void DrawTab();

private:
    void OnCreate() override;
    void OnSceneStart() override;

    Ref<Text> titleLabel_;
};

/// Passes on the selection of any of the tabs below it.
class LeaderboardTabListener : public Component {
public:
    COMPONENT(LeaderboardTabListener);

    Event<LeaderboardTab*> OnTabSelected;

    /// The first that is on, or else the first.
    LeaderboardTab* ActiveTab() const;

private:
    void OnCreate() override;
    void OnSceneStart() override;

    std::vector<Ref<LeaderboardTab>> allTabs_;
};

/// Shows the board of the tab that is on, its version and, for a board that resets, the time left.
class LeaderboardWindow : public Component {
public:
    Ref<LeaderboardTabListener> TabListener;
    Ref<PlayerLeaderboardScroller> ProfileScroller;
    Ref<ClanLeaderboardScroller> ClanScroller;
    Ref<Text> VersionTitle;
    Ref<Text> TimerLabel;
    Ref<SceneObject> TimerContainer;
    COMPONENT(LeaderboardWindow, TabListener, ProfileScroller, ClanScroller, VersionTitle, TimerLabel, TimerContainer);

    void CloseWindow() { Object().SetActive(false); }
    OPERATIONS(CloseWindow);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;

    void LoadTab(const LeaderboardTab& tab);
    void OnPlayers(const QuobGetLeaderboardResult& result);
    void OnClans(const QuobGetClanLeaderboardResult& result);
    void ShowHeader(int version, const std::optional<Date>& nextReset);

    std::optional<Date> resetDate_;
};

}  // namespace vq
