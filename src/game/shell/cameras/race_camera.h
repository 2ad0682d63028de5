#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/curve.h"
#include "kits/vcam/virtual_camera.h"

namespace vq {

/// The intro of a race, played each time that its object is switched on: two dolly shots and a dolly zoom on the
/// player, each with a figure of the countdown. After 4.25 s it switches its object off.
class RaceCamera : public Component {
public:
    Ref<SceneObject> countext;            ///< The parent of the three figures.
    std::shared_ptr<AudioClip> countend;  ///< Sounds at the end.
    Curve anim;                           ///< A dolly's place on its track, by the share of its shot that has passed.
    Vec3 thoffset{-2, 1.5f, 0};           ///< Of the first figure, in the player's frame.
    COMPONENT(RaceCamera, countext, countend, anim, thoffset);

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine countdown();
    Routine RunDolly(Ref<VirtualCamera> shot);
    bool HasItsParts() const;
    /// Hides the others; -1 hides all.
    void ShowFigure(int index) const;

    std::vector<Ref<VirtualCamera>> cams;  ///< Those below it: the two dollies, then the one with a `DollyZoom`.
};

}  // namespace vq
