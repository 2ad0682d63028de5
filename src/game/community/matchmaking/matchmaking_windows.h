#pragma once

#include "engine/ui/text.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/community/matchmaking/quob_matchmaking_module.h"

namespace vq {

class MatchmakingScroller : public PreloadScroller<QuobMatchmakingQueue> {
public:
    COMPONENT(MatchmakingScroller);
    float DeltaToPreload() const override { return 0.75f; }
};

/// The queues to choose from.
class MatchmakingWindow : public Component {
public:
    Ref<MatchmakingScroller> Scroller;
    COMPONENT(MatchmakingWindow, Scroller);

    void CloseWindow() { Object().SetActive(false); }
    OPERATIONS(CloseWindow);

private:
    void OnEnable() override;
};

/// One queue: its name, whether it is single or team play, and how many ride in a match.
class MatchmakingQueue : public Component, public IScrollableItem<QuobMatchmakingQueue> {
public:
    Ref<Text> TeamLabel;
    Ref<Text> CountLabel;
    Ref<Text> NameLabel;
    COMPONENT(MatchmakingQueue, TeamLabel, CountLabel, NameLabel);

    void Display(const QuobMatchmakingQueue& queue) override;
    void StartMatchmaking();
    OPERATIONS(StartMatchmaking);

private:
    QuobMatchmakingQueue queue_;
};

/// Waits for a match while the module watches the ticket. It listens for its whole life, hidden or not.
class WaitOpponent : public Component {
public:
    Ref<Text> QueueLabel;  ///< May be absent.
    COMPONENT(WaitOpponent, QueueLabel);

    void SetQueue(const QuobMatchmakingQueue& queue);
    const QuobMatchmakingQueue& Queue() const { return queue_; }
    void OnCancel();
    OPERATIONS(OnCancel);

private:
    void OnCreate() override;
    /// Gone with its scene while a search waits: the search goes too, as nobody is left to see its match.
    void OnDestroy() override;
    void OnStatus(MatchmakingStatus status);
    void OnMatch(const QuobStartMatchResult& match);

    QuobMatchmakingQueue queue_;
};

/// Opens the preview that fits a queue: teams, a duel, or a list of single players.
class MatchmakingFactory {
public:
    /// Null for a mode that has no preview.
    SceneObject* SpawnMatchmakingResult(const QuobMatchmakingQueue& queue) const;
};

/// Shows who was matched; its button closes it.
class IMatchmakingPreview {
public:
    virtual void Draw(const QuobStartMatchResult& match) = 0;

protected:
    ~IMatchmakingPreview() = default;
};

/// A matched player's card: avatar and name, read from their profile.
class MatchmakingPreviewPlayer : public Component {
public:
    Ref<AvatarDrawer> Avatar;
    Ref<Text> DisplayName;
    COMPONENT(MatchmakingPreviewPlayer, Avatar, DisplayName);

    void DrawUser(const QuobMatchmakingPlayer& player);
};

class DuelPreview : public Component, public IMatchmakingPreview {
public:
    std::vector<Ref<MatchmakingPreviewPlayer>> PlayersPreview;  ///< The two cards.
    COMPONENT(DuelPreview, PlayersPreview);

    void Draw(const QuobStartMatchResult& match) override;
    void StartMatch() { Object().SetActive(false); }
    OPERATIONS(StartMatch);
};

class SinglePreview : public Component, public IMatchmakingPreview {
public:
    Ref<SceneObject> Root;
    COMPONENT(SinglePreview, Root);

    void Draw(const QuobStartMatchResult& match) override;
    void StartMatch() { Object().SetActive(false); }
    OPERATIONS(StartMatch);
};

class TeamPreview : public Component, public IMatchmakingPreview {
public:
    Ref<SceneObject> Root;
    COMPONENT(TeamPreview, Root);

    void Draw(const QuobStartMatchResult& match) override;
    void StartMatch() { Object().SetActive(false); }
    OPERATIONS(StartMatch);
};

/// One team of a team preview, with its players' cards.
class MatchmakingTeamLayer : public Component {
public:
    Ref<Text> TeamLabel;
    Ref<SceneObject> Cards;  ///< Where the cards go; the block itself when absent.
    COMPONENT(MatchmakingTeamLayer, TeamLabel, Cards);

    void DrawTeam(const std::vector<QuobMatchmakingPlayer>& players, const std::string& teamID);
};

}  // namespace vq
