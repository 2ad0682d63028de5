/*
 * Three components that work from a spline's path or points: one moves a sound along the path, one
 * turns the points' scales into an extruder's width and height curves, and one rotates the points
 * by the turn that the path takes there.
 */
#include "game/world/splines/spline_tools.h"

#include "engine/audio/audio_source.h"
#include "kits/spline/spline_extruder.h"

namespace vq {

void SplineFollow::OnFrame() {
    if (!targ || Time::Now() - ctime <= interval) return;
    ctime = Time::Now();
    Object().SetPosition(spline->Path().NearestPoint(targ->Position()));
    const float distance = Distance(Object().Position(), targ->Position());
    // From here on the distance sets the pace: every frame within 25, each second up to 50,
    // otherwise every 2 seconds, with the sound stopped.
    interval = distance < 25 ? 0 : distance < 50 ? 1 : 2;
    AudioSource& source = Require<AudioSource>();
    if (distance >= 50) {
        source.Stop();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

void SplineScale::OnSceneStart() {
    Curve width, height;
    for (const SceneObject* point : sp->Object().Children()) {
        const float t = sp->Path().NearestParameter(point->Position());
        width.AddKey({t, point->LocalScale().x});
        height.AddKey({t, point->LocalScale().y});
    }
    Require<SplineExtruder>().SetScale(width, height);
}

void SplineTilt::SetTilt() {
    // The first and last points lack a neighbour to measure a turn against, so they keep their
    // rotation.
    for (int i = 1; i + 1 < Object().ChildCount(); ++i) {
        SceneObject& point = Object().Child(i);
        const Vec3 in = point.Position() - Object().Child(i - 1).Position();
        const Vec3 out = Object().Child(i + 1).Position() - point.Position();
        point.SetLocalRotation(Euler(Normalize(Cross(out, kUp)) * SignedAngle(in, out, kUp) * scale));
    }
}

}  // namespace vq
