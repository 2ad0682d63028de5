#pragma once

#include "engine/ui/canvas_modifier.h"
#include "engine/ui/draw/batch_list.h"

namespace vq {

/// The top of a tree of widgets. It covers the screen, over whatever the cameras draw; disabled, it is neither seen nor
/// hit.
class Canvas : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    int sortOrder = 0;  ///< Higher ones are in front.
    /// The canvas is scaled so that this many units always fit on the screen.
    Vec2 referenceResolution{1280, 720};
    COMPONENT(Canvas, sortOrder, referenceResolution);

    /// The running ones, from the back to the front.
    static const std::vector<Canvas*>& All();

    /// Pixels per canvas unit.
    float ScaleFactor() const;

    /// Appends the objects whose graphics take the pointer at `pixel`, the one at the back first.
    void Cast(Vec2 pixel, std::vector<SceneObject*>& hits);

    /// Calls `visit` for each graphic that is not faded out, in drawing order.
    void ForEachGraphic(const std::function<void(Graphic&, const CanvasState&)>& visit);

    /// Brings the batches up to date, rebuilding only what has changed.
    const BatchList& Batches();

private:
    friend class RectTransform;

    void OnEnable() override;
    void OnDisable() override;

    /// Poses the object, and gives the size of the screen in canvas units.
    Vec2 CoverScreen();
    template <class Visit>
    void Walk(Visit visit);
    template <class Visit>
    static void Walk(RectTransform& rect, CanvasState state, Visit& visit);

    BatchList batches_;
};

}  // namespace vq
