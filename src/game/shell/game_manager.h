#pragma once

#include "engine/scene/component.h"
#include "game/shell/registry/game_gui.h"

namespace vq {

class ParticleEmitter;

/// The start-up object of every playable scene: applies the stored settings, spawns the chosen animal at "startpos",
/// knows who the player is, and pauses.
class GameManager : public Component {
public:
    /// What the spawned animal needs to find is created earlier still.
    static constexpr int kCreationOrder = -50;

    static inline Ref<GameManager> instance;
    /// At the scene's start, where the player may be null, and on every `SetPlayer`.
    static inline Event<SceneObject*> PlayerChanged;
    /// A switched-off holder, under which a new player is made before it is placed.
    static inline Ref<SceneObject> inactive;
    /// The height of the running scene's water surface.
    static inline float currwaterlevel = -1000;
    /// The level last chosen in a level selector.
    static inline int level = -1;
    /// Whether the player's own name tag shows its badge.
    static inline bool showpremium = true;
    /// What `adad` calls. The advertising service sets it.
    static inline Callback<> openad;

    Ref<SceneObject> player;  ///< Found by its tag or spawned, unless the scene sets it.
    Ref<ParticleEmitter> splash;
    Ref<ParticleEmitter> sparks;
    std::vector<Ref<SceneObject>> disableOnPause;
    int starter = 0;                  ///< The index of the scene that Escape leads to from the game panel.
    bool keepplayer = false;          ///< `LevelLoad` carries the player into the next scene.
    bool kinematic = false;           ///< The spawned player's body is made kinematic.
    float defaultwaterlevel = -1000;  ///< Becomes `currwaterlevel`.
    float waterlevel = 0;             ///< The height at which things float.
    Ref<SceneObject> playertarg;      ///< Moved under each new player.
    bool paused = false;
    COMPONENT(GameManager, player, splash, sparks, disableOnPause, starter, keepplayer, kinematic, defaultwaterlevel,
              waterlevel, playertarg);

    static SceneObject* GetPlayer() { return instance ? instance->player.Get() : nullptr; }
    template <class T>
    static T* GetPlayer() {
        return GetPlayer() ? GetPlayer()->GetComponent<T>() : nullptr;
    }
    static void SetPlayer(SceneObject* g, bool destroyold);

    /// Both need a panel "paused". The world keeps running behind it; only sound stops.
    static void Pause() { SetPaused(true); }
    static void Resume() { SetPaused(false); }
    /// The commands "pause" and "resume".
    void pause(GUIArguments);
    void resume(GUIArguments);

    /// Asks for an advertisement.
    static void adad() { openad(); }
    /// To be called before a scene is left.
    static void LevelLoad();

    void Splash(Vec3 pos, int count, Vec3 velocity, float size);
    void Splash(Vec3 pos, int count);
    void Spark(Vec3 pos, int count, Vec3 velocity);

private:
    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    void SpawnPlayer(const SceneObject& start);
    static void ApplyDisplaySettings();
    static void SetPaused(bool paused);

    std::vector<Ref<SceneObject>> hiddenByPause_;
};

}  // namespace vq
