#pragma once

#include "game/gameplay/challenges/challenge.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/gameplay/paths/markers.h"

namespace vq {

/// A race along a path against wild animals. The player rides through a checkpoint that moves on from waypoint to
/// waypoint, and places one behind each animal that reached the path's end first.
class HorseRaceChallenge : public Challenge {
public:
    std::vector<Ref<AIAnimalInput>> inputs;  ///< The field.
    Ref<SceneObject> trigger;                ///< The checkpoint, whose relay calls `triggerenter`.
    SceneEvent<> onSetup;                    ///< The field has lined up.
    SceneEvent<> RaceStart;                  ///< The start delay is over.
    SceneEvent<> onEnd;
    Ref<Waypoints> way;
    float sizepos = 0.5f;   ///< Metres between neighbours on the starting line.
    float startsecond = 3;  ///< Seconds from the line-up to the start.
    COMPONENT(HorseRaceChallenge, inputs, trigger, onSetup, RaceStart, onEnd, way, sizepos, startsecond);

    /// "ST", "ND", "RD", then "TH" for every later place.
    static constexpr std::array<std::string_view, 4> numbs{"ST", "ND", "RD", "TH"};
    static std::string_view getadd(int i) { return i >= 0 && i <= 2 ? numbs[i] : numbs[3]; }

    int playerpos = 0;   ///< Animals that have finished.
    int rplayerpos = 0;  ///< The player's placing at the finish.

    void OnStart() override;
    void OnEnd() override;
    /// An animal has finished.
    void WayEnd(AnimalController& animal);
    /// Something has entered the checkpoint.
    void triggerenter(Collider* other);
    /// Takes every wild animal below it into the field.
    void get();
    OPERATIONS(triggerenter, get);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    Routine startrace();
    void ShowField(bool show);

    Ref<VisualTarget> vis;
    Ref<SceneObject> arrow;
    bool isactive = true;  ///< The field is shown.
    int playerw = 0;       ///< The waypoint where the checkpoint stands.
    double ltime = -1;     ///< When the checkpoint last counted an entry.
    RoutineHandle starting_;
};

}  // namespace vq
