#pragma once

#include "engine/ui/canvas_modifier.h"
#include "engine/ui/draw/batch_list.h"

namespace vq {

/// Something drawn in a widget's rectangle. An object has at most one.
class Graphic : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    /// Whether the pointer stops here, and reaches the handlers on this object and above.
    bool blocksPointer = true;
    COMPONENT(Graphic, color_, blocksPointer);
    OPERATIONS(SetColor, SetAlpha);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Has the triangles, the effects and the material made anew before the next draw.
    void MarkDirty() { dirty_ = true; }

    /// The size of its content, for a rectangle with automatic sides.
    virtual float PreferredWidth() { return 0; }
    virtual float HeightAt(float /*width*/) { return 0; }

    /// For its canvas. `scale` is the canvas's pixels per unit.
    const PlacedMesh& Place(const Rect& area, float scale, const CanvasState& state);

protected:
    /// `area` is measured from the pivot, and will be seen at `pixelsPerUnit`.
    virtual void FillMesh(UiMesh& mesh, const Rect& area, float pixelsPerUnit) = 0;
    /// The picture that the mesh samples; null for the shape atlas.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

private:
    void Rebuild();
    void Project();

    Color color_;

    bool dirty_ = true;
    Rect area_;
    float pixelsPerUnit_ = 0;
    int atlasGeneration_ = 0;
    UiMesh mesh_;
    Rect bounds_;

    glm::mat3x2 toScreen_{0};
    CanvasState state_;
    PlacedMesh placed_;
};

/// Takes the pointer and draws nothing.
class HitArea : public Graphic {
public:
    COMPONENT(HitArea);

private:
    void FillMesh(UiMesh&, const Rect&, float) override {}
};

/// Changes the graphic on its object each time that is rebuilt, while it is enabled.
class GraphicEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh&) {}
    virtual std::shared_ptr<Material> ModifyMaterial(std::shared_ptr<Material> base) { return base; }

    /// Has the graphic rebuilt, as is needed after one of the effect's fields has changed.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

}  // namespace vq
