#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace vq {

class AnimalController;

/// The lava of an obstacle course, with its checkpoints and finish bound to it. An animal that falls in is caught in a
/// splash and put back at the last checkpoint; once the course is done it is flung out instead. The finish keeps the
/// best time under "LavaTime" and shows the panel "complete".
class LavaController : public Component {
public:
    Ref<SceneObject> start;     ///< Where the course begins.
    Ref<SceneObject> particle;  ///< The splash, a template.
    SceneEvent<> taskcomplete;  ///< The finish was reached.
    /// To be passed in this order before the finish counts; any other is ignored until its turn.
    std::vector<Ref<SceneObject>> checkpoints;
    COMPONENT(LavaController, start, particle, taskcomplete, checkpoints);

    static constexpr std::string_view kBestKey = "LavaTime";

    /// In whole seconds; -1 before the first finish.
    static int BestTime();
    /// Minutes of at least two digits and seconds of two: 75.4 is "01:15".
    static std::string gettime(float val);
    /// Whether the animal or collider is driven from this machine. Without network views, everyone is.
    static bool IsLocal(const SceneObject& object);

    /// Takes the local player's collider, which checkpoints and the finish wait for.
    void PinCollider(Collider* col);
    /// A checkpoint was passed: if it is the next one, the segment since the last one counts and the checkpoint goes.
    /// The finish counts once all are passed.
    void setcheckpoint(SceneObject* obj);
    /// The finish was reached; without every checkpoint passed, nothing comes of it.
    void disablecheckpoint();
    /// Fades the sound out over a second, then stops it.
    Routine FadeAudio(AudioSource* s);
    OPERATIONS(PinCollider, setcheckpoint, disablecheckpoint, FadeAudio);

    float elapsedtime = 0;     ///< Of the completed segments, in seconds.
    bool b_checkpoint = true;  ///< The course is still being run.
    int passed = 0;            ///< Of `checkpoints`.

private:
    void OnSceneStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    /// The animal whose collider this is, if it is on the layer "Player" and not being handled already.
    AnimalController* Caught(const Collider& other) const;
    void Catch(AnimalController& animal);
    void Splash(Vec3 position) const;
    Routine Respawn(Ref<AnimalController> animal);
    Routine Release(Ref<AnimalController> animal);

    Vec3 checkpoint{};
    Layer m;
    double ctime = 0;  ///< When the current segment began.
    Ref<Collider> cc;
    std::vector<Ref<AnimalController>> l;  ///< Those being handled.
};

}  // namespace vq
