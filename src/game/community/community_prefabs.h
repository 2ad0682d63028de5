/*
 * Ties groups of scene-object templates to the resource path of their table. Code fetches a table
 * by its type through QuobScriptable::Get and then reads a field, as the events window does for
 * its rows. Each field stands twice, in the Ref declaration and in the RECORD list, and the two
 * must be kept in step.
 */
#pragma once

// The templates of the community's windows, a table for each feature.

#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

struct BattlePassPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/BattlePassPrefabs";
    Ref<SceneObject> BattlePassFrame, BattlePassWindow, RewardDrawer, LevelDrawer, TicketSlot, TaskSlot, BankSlot;
    RECORD(BattlePassPrefabs, BattlePassFrame, BattlePassWindow, RewardDrawer, LevelDrawer, TicketSlot, TaskSlot,
           BankSlot);
};

struct ClanPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/ClanPrefabs";
    Ref<SceneObject> WindowLoader, ClanInviteResult, ClanRequestedUser, ClanMember, ClanTask, ColorButton;
    RECORD(ClanPrefabs, WindowLoader, ClanInviteResult, ClanRequestedUser, ClanMember, ClanTask, ColorButton);
};

// EventsWindow spawns its rows from EventSlot and looks for a component of that same name on each;
// a row without one gets no select action.
struct EventsPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/EventsPrefabs";
    Ref<SceneObject> EventWindow, EventSlot;
    RECORD(EventsPrefabs, EventWindow, EventSlot);
};

struct LeaderboardPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/LeaderboardPrefabs";
    // Players and clans have separate row templates, so a change to one does not alter the other.
    Ref<SceneObject> LeaderboardsWindow, LeaderboardUser, LeaderboardClan;
    RECORD(LeaderboardPrefabs, LeaderboardsWindow, LeaderboardUser, LeaderboardClan);
};

struct MatchmakingPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/MatchmakingPrefabs";
    Ref<SceneObject> MatchmakingWindow, MatchmakingQueue, WaitOpponentWindow, DuelPreview, SinglePreview, TeamPreview,
        SinglePlayer, TeamLayer;
    RECORD(MatchmakingPrefabs, MatchmakingWindow, MatchmakingQueue, WaitOpponentWindow, DuelPreview, SinglePreview,
           TeamPreview, SinglePlayer, TeamLayer);
};

struct TournamentPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/TournamentPrefabs";
    RECORD(TournamentPrefabs);
};

}  // namespace vq
