#include "engine/ui/interface.h"

#include "engine/render/render_pipeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/shape_atlas.h"
#include "engine/ui/theme.h"

namespace vq {

Interface::Interface() {
    Theme::Load();
    RenderPipeline::overlay.Add(this, Draw);
}

void Interface::UpdateLayout() {
    for (Canvas* canvas : Canvas::All()) RectTransform::Of(*canvas).UpdateLayout();
}

void Interface::Draw() {
    for (Canvas* canvas : Canvas::All()) {
        // An atlas that runs full on the way has dropped the shapes of the graphics before that point.
        const int generation = ShapeAtlas::ForScreen().Generation();
        const BatchList& batches = canvas->Batches();
        if (ShapeAtlas::ForScreen().Generation() != generation) canvas->Batches();
        batches.Draw();
    }
}

}  // namespace vq
