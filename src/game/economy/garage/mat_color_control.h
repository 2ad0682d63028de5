#pragma once

#include "engine/ui/pointer_handlers.h"
#include "game/economy/garage/mat_color.h"
#include "game/shell/registry/game_gui.h"

namespace vq {

/// On a model: restores its stored paint, and paints it on the command "matcolor".
class MatColorControl : public Component {
public:
    /// "Not available": the colour of a slot that the model lacks.
    static constexpr Color notav = MatColor::kNone;

    COMPONENT(MatColorControl);

    std::vector<Ref<MatColor>> colors;
    std::string nn;  ///< The model's id, from the `GItem` beside it.

    /// Takes a slot and a colour. With a third argument it is a preview, and is not stored.
    void setcol(GUIArguments arguments);
    /// The slot's colour.
    Color getcol2(std::string_view slot) const;
    /// Copies another model's colours.
    void setfrom(MatColorControl* other);
    /// Makes every part with a "body" material paintable.
    void RegisterMatcolor();
    /// One random colour for all slots, not stored.
    void SetRandom();
    void SetSH(const SphericalHarmonics& lighting);
    OPERATIONS(setfrom, RegisterMatcolor, SetRandom);

private:
    void OnCreate() override;
    void Collect(Inactive inactive);
    /// Those of `colors` that have not gone with a swapped part.
    const std::vector<Ref<MatColor>>& Living();
};

/// A swatch of its image's colour, which costs local coins the first time.
class MatColorButton : public Component, public ClickHandler {
public:
    std::string nn;  ///< Appended to the command's key.
    std::string TargetKey = "carcolor";
    COMPONENT(MatColorButton, nn, TargetKey);

private:
    void OnSceneStart() override;
    void OnPointerClick(const UiPointer&) override;

    Color currcolor;
};

/// Lights the whole model that it is on by the probes at its own position, paint included.
class ProbeSetter : public Component {
public:
    COMPONENT(ProbeSetter);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    std::vector<Ref<Renderer>> renderers;
    Ref<MatColorControl> cont;
};

}  // namespace vq
