#pragma once

#include "engine/render/light_probe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace vq {

/// Makes one material of the renderer on its object paintable, without changing the material for others.
class MatColor : public Component {
public:
    /// Stands for "no colour".
    static constexpr Color kNone{0, 0, 0, 0.5f};

    std::shared_ptr<Material> mat;  ///< The painted one; found by `mm` when there are several.
    std::string target = "_Color";  ///< The shader's property.
    std::string c = "carcolor";     ///< The slot whose colour it takes.
    std::string mm = "body";        ///< How the material's name ends, or failing that, a part of it.
    bool isfloat = false;           ///< The property is a number, taken from red and set on the material itself.
    COMPONENT(MatColor, mat, target, c, mm, isfloat);

    Color currcolor = kNone;  ///< The one last applied or read.

    void Set(std::string_view slot, Color color);
    void Set(Color color);
    void SetColor(PropertyId property, Color color);
    /// Reads the material's own value into `currcolor`.
    void SetDefault();
    void SetSH(const SphericalHarmonics& lighting);

private:
    void OnCreate() override { SetUp(); }
    void SetUp();

    bool awk = false;  ///< The set-up has run.
    Ref<Renderer> curr;
    int index = 0;  ///< Of `mat` among the renderer's.
};

}  // namespace vq
