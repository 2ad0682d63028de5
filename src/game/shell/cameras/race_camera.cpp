/*
 * Runs a race intro as one routine, started afresh whenever the object is enabled. The routine
 * waits a frame, puts the rig on the player, then brings three virtual cameras forward in turn by
 * raising their priorities. The first two are moved along their tracks by RunDolly. The shots are
 * told apart by their index in `cams`, so the order of the cameras below the object matters.
 */
#include "game/shell/cameras/race_camera.h"

#include "engine/audio/audio_source.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/cameras/dolly_zoom.h"
#include "game/shell/game_manager.h"
#include "kits/vcam/camera_bodies.h"

namespace vq {
namespace {

constexpr float kDollySeconds = 1.5f;
constexpr float kZoomSeconds = 1.25f;

}  // namespace

void RaceCamera::OnCreate() {
    for (VirtualCamera* camera : Object().GetAllInChildren<VirtualCamera>(Inactive::Include)) cams.push_back(camera);
}

void RaceCamera::OnEnable() {
    if (!HasItsParts()) return;
    ShowFigure(-1);
    // An intro that was cut short has left one of its shots in front.
    for (VirtualCamera* camera : cams) camera->priority = 0;
    cams[2]->Object().SetActive(false);
    // A countdown still under way would otherwise move the same cameras alongside the new one.
    StopAllRoutines();
    StartRoutine(countdown());
}

bool RaceCamera::HasItsParts() const {
    return cams.size() >= 3 && cams[2]->GetComponent<DollyZoom>() && countext && countext->ChildCount() >= 3;
}

void RaceCamera::ShowFigure(int index) const {
    for (int i = 0; i < countext->ChildCount(); ++i) countext->Child(i).SetActive(i == index);
}

Routine RaceCamera::countdown() {
    co_await EndOfFrame();
    const Ref<SceneObject> player = GameManager::GetPlayer();
    if (!player) co_return;
    Object().SetPose(player->Position(), player->Rotation());
    ShowFigure(0);
    countext->Child(0).SetPosition(player->PointToWorld(thoffset));
    cams[0]->priority = 99;
    co_await RunDolly(cams[0]);

    ShowFigure(1);
    // Above the first shot's 99, so that one can keep its priority until the next OnEnable.
    cams[1]->priority = 100;
    co_await RunDolly(cams[1]);

    ShowFigure(2);
    cams[1]->priority = 0;
    // Checked again, since the player may have gone during the 3 s of dolly shots.
    if (player) cams[2]->Require<DollyZoom>().target->SetPose(player->Position(), player->Rotation());
    cams[2]->priority = 101;
    cams[2]->Object().SetActive(true);
    co_await Seconds(kZoomSeconds);

    // The closing beat belongs to the screen, however far the race is from the origin.
    if (SceneObject* beat = AssetManager::PlayClip(countend, Vec3(0), 1)) beat->Require<AudioSource>().spatialBlend = 0;
    cams[2]->Object().SetActive(false);
    Object().SetActive(false);
}

Routine RaceCamera::RunDolly(Ref<VirtualCamera> shot) {
    // The share stays below 1: with frames of 0.5 s the curve is read at 0, 1/3 and 2/3.
    for (float time = 0; time < kDollySeconds; time += Time::Delta()) {
        shot->Require<CameraDolly>().pathPosition = anim.Evaluate(time / kDollySeconds);
        co_await EndOfFrame();
    }
}

}  // namespace vq
