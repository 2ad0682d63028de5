#pragma once

#include <map>

#include "engine/ui/text.h"
#include "game/community/battle_pass/battle_pass_badge.h"
#include "protocol/community/battle_pass.h"

namespace vq {

struct QuobGetPlayerBattlePassStatesResult;

/// A pass in the lobby's strip: its name, time left, level, experience and rewards to collect, under a lock while it
/// is not running. It opens the pass's window.
class BattlePassFrame : public Component {
public:
    Ref<Text> Title, Time, CurrentLevel, CurrentExp;
    Ref<BattlePassBadge> Badge;
    Ref<SceneObject> LockBlock;
    COMPONENT(BattlePassFrame, Title, Time, CurrentLevel, CurrentExp, Badge, LockBlock);

    void Draw(const BattlePassUserInfo& state);
    void OpenPassWindow();
    OPERATIONS(OpenPassWindow);

    const std::string& BattlePassID() const { return battlePassID_; }

private:
    void OnAfterFrame() override;

    std::string battlePassID_;
    std::optional<Date> endDate_;
};

/// A frame for each of the title's passes under `Root`, drawn again whenever the player's passes change.
class BattlePassFrameLoader : public Component {
public:
    Ref<SceneObject> Root;
    COMPONENT(BattlePassFrameLoader, Root);

    std::map<int, Ref<BattlePassFrame>> FramePool;  ///< By place in the list.

    void LoadAllFrames();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStates(const QuobGetPlayerBattlePassStatesResult& result);
};

}  // namespace vq
