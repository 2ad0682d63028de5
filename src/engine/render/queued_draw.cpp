/*
 * Adds a draw to a view's list if it is complete and can appear there. The list is handed raw
 * pointers, so their owners must outlive its drawing.
 */
#include "engine/render/queued_draw.h"

namespace vq {

void QueuedDraw::Submit(const View& view, DrawList& list) const {
    if (!mesh || !material || !AppearsIn(view, castShadows) || !view.frustum.Intersects(bounds)) return;
    list.Add({.mesh = mesh.get(),
              .material = material.get(),
              .submesh = submesh,
              .model = model,
              .bounds = bounds,
              .properties = properties.get(),
              .arguments = arguments.get(),
              .receiveShadows = receiveShadows});
}

}  // namespace vq
