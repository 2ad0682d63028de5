/*
 * Prepares a playable scene and holds the shared reference to its player. Creation resets state
 * that outlives a scene, finds or spawns the player, applies the stored display settings and
 * registers the two GUI commands; the scene's start then announces the player through
 * `PlayerChanged`. Pausing ends in one static function, whether a GUI command or a static call
 * asked for it, and that function acts on the `instance` set during creation.
 */
#include "game/shell/game_manager.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/content/scenes.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/quality.h"
#include "engine/terrain/terrain.h"
#include "game/shell/g_pref.h"
#include "game/shell/input/cross_input.h"
#include "game/shell/navigation/navigation_manager.h"

namespace vq {

void GameManager::OnCreate() {
    Preferences& preferences = Preferences::Plain();
    // The renderer is never Vulkan, which the detailed ocean is meant for.
    preferences.SetInt("ocean", 0);
    Log::Error("vulkanno");

    currwaterlevel = defaultwaterlevel;
    // The holder is static, so it is made only when the reference is empty. It has to exist before
    // `SpawnPlayer`, which instantiates under it.
    if (!inactive) {
        inactive = &SceneObject::Create("Inactive");
        inactive->SetActive(false);
    }
    instance = this;
    if (!player) player = FindTagged("Player");
    showpremium = preferences.GetInt("showprem", 1) == 1;
    // A player set in the scene comes first, then one found by its tag; "startpos" spawns one only
    // when both are absent.
    if (const SceneObject* start = FindObject("startpos"); start && !player) SpawnPlayer(*start);

    ApplyDisplaySettings();
    GameGUI::RegisterP("pause", {this, &GameManager::pause});
    GameGUI::RegisterP("resume", {this, &GameManager::resume});
    // Time scale and the audio pause are global, so a scene left while paused would otherwise hand
    // its silence to this one.
    Time::scale = 1;
    AudioSource::allPaused = false;
    CrossInput::ClearNamed();
    Log::Info("GameManager");
    if (player) player->tag = "Player";
    preferences.SetInt("playcount", preferences.GetInt("playcount") + 1);
    preferences.Save();
}

void GameManager::SpawnPlayer(const SceneObject& start) {
    const GPref* catalogue = FindComponent<GPref>();
    if (!catalogue || catalogue->players.empty())
        throw InputError("a scene with a startpos needs a GPref with players");
    const size_t chosen = Preferences::Plain().GetInt("player");
    // A stored -1 turns into a huge `size_t` and fails the range check just as an index past the
    // end does. With three players, 2 picks the third, while 3 and -1 both pick the first.
    const SceneObject& entry = *catalogue->players[chosen < catalogue->players.size() ? chosen : 0];

    player = &Instantiate(entry, start.Position(), start.Rotation(), inactive);
    // `player` and `instance` are both set before the copy leaves the switched-off holder, so
    // whatever reacts to this step can already use `GetPlayer`.
    player->SetParent(nullptr);
    if (kinematic) player->Require<RigidBody>().isKinematic = true;
}

void GameManager::ApplyDisplaySettings() {
    const Preferences& preferences = Preferences::Plain();
    Engine::targetFrameRate = preferences.GetInt("fps", 60);
    Quality::SetLevel(preferences.GetInt("quality", 2));
    // For both settings -1 means that nothing was chosen, and the terrain stays as authored. A
    // larger stored detail gives a smaller pixel error: 150 becomes 50.
    const int drawTrees = preferences.GetInt("drawtree", -1);
    const float detail = preferences.GetFloat("terrainerror", -1);
    for (Terrain* terrain : FindComponents<Terrain>()) {
        if (drawTrees != -1) terrain->drawFoliage = drawTrees == 1;
        if (detail != -1) terrain->pixelError = 200 - detail;
    }
}

void GameManager::OnSceneStart() {
    PlayerChanged.Raise(player);
}

void GameManager::OnFrame() {
    if (!Input::WasReleased(Key::Escape)) return;
    if (const NavigationObject* game = NavigationManager::Get("Game"); game && game->Object().IsActive()) {
        GameGUI::values.clear();
        Scenes::Load(starter);
    } else {
        NavigationManager::SetActive("exit", true);
    }
}

void GameManager::SetPlayer(SceneObject* g, bool destroyold) {
    if (destroyold) Destroy(instance->player);
    instance->player = g;
    // Keeping the local pose gives the target the same offset from the new player as it had from
    // the old one.
    if (instance->playertarg) instance->playertarg->SetParent(g, Keep::LocalPose);
    PlayerChanged.Raise(g);
}

void GameManager::SetPaused(bool paused) {
    const NavigationObject* panel = NavigationManager::Get("paused");
    // Without the panel nothing happens at all: sound, flag and objects stay as they are.
    if (!panel) return;
    if (paused) Log::Info("{}", panel->Object().name);
    if (instance) {
        instance->paused = paused;
        // An advertisement also pauses the title menu, and must not bring up the game's panel as it ends.
        for (SceneObject* object : instance->disableOnPause) {
            // Only objects that are switched on are remembered, so one that was already hidden
            // stays hidden on resume. A second pause in a row adds nothing, since the first has
            // switched them off.
            if (paused && object && object->IsActiveSelf()) instance->hiddenByPause_.push_back(object);
        }
        for (SceneObject* object : instance->hiddenByPause_) {
            if (object) object->SetActive(!paused);
        }
        if (!paused) instance->hiddenByPause_.clear();
    }
    NavigationManager::SetActive("paused", paused);
    AudioSource::allPaused = paused;
}

void GameManager::pause(GUIArguments) {
    Log::Info("pauisee");
    // `Pause` returns early when there is no panel "paused"; the flag is set even then.
    paused = true;
    Pause();
}

void GameManager::resume(GUIArguments) {
    paused = false;
    Resume();
}

void GameManager::LevelLoad() {
    if (GetPlayer() && instance->keepplayer) GetPlayer()->KeepAcrossScenes();
}

void GameManager::Splash(Vec3 pos, int count, Vec3 velocity, float) {
    if (splash) splash->EmitAt(count, pos, velocity);
}

void GameManager::Splash(Vec3 pos, int count) {
    if (splash) splash->EmitAt(count, pos);
}

void GameManager::Spark(Vec3 pos, int count, Vec3 velocity) {
    if (sparks) sparks->EmitAt(count, pos, velocity);
}

}  // namespace vq
