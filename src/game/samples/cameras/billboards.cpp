/*
 * Turns flat objects toward the main camera, and plays a looping picture sequence from an atlas or
 * a list of textures.
 */
#include "game/samples/cameras/billboards.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace vq {

void SimpleBillboard::OnFrame() {
    if (const Camera* cam = Camera::Main())
        Object().SetRotation(LookRotation(-cam->Object().Forward(), cam->Object().Up()));
}

void testbillbo::OnFrame() {
    const MeshRenderer& renderer = Require<MeshRenderer>();
    if (!renderer.IsEnabled()) return;
    // Wraps at the number of frames, so the sequence loops.
    curr = Repeat(curr + Time::Delta() * speed, float(row * column));
    const int frame = int(curr) % (row * column);
    Material& material = *renderer.materials.at(0);
    if (atlas) {
        const Vec2 tile = 1.0f / Vec2(row, column);
        // row counts the tiles across and column those down, with frame 0 at the top left: for 4
        // by 2, frame 5 lies at (1, 0), offset (0.25, 0).
        material.Set("_MainTexTiling", Vec4(tile, Vec2(frame % row, column - 1 - frame / row) * tile));
    } else {
        material.Set("_MainTex", texes.at(frame));
    }
    if (const Camera* cam = Camera::Main(); cam && lookcam) {
        const Vec3 up = Object().Parent() ? Object().Parent()->Up() : kUp;
        // Flattening the direction onto the plane across up lets the object turn only about that
        // axis.
        Object().SetRotation(LookRotation(ProjectOnPlane(cam->Object().Position() - Object().Position(), up), up));
    }
}

}  // namespace vq
