#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace vq {

/// `Only` is for a cheap stand-in that casts the shadow of something finer.
enum class ShadowCasting { On, Off, Only };

inline bool AppearsIn(const View& view, ShadowCasting casting) {
    return casting != (view.forShadows ? ShadowCasting::Off : ShadowCasting::Only);
}

/// Base of the components that draw. A derived class that overrides `OnEnable` or `OnDisable` calls this one's.
class Renderer : public Component {
public:
    /// One for each submesh; the last serves any that remain, and the plain lit one when there are none.
    std::vector<std::shared_ptr<Material>> materials;
    std::optional<Color> color;  ///< Stands in for the materials' "_Color".
    ShadowCasting castShadows = ShadowCasting::On;
    bool receiveShadows = true;
    COMPONENT(Renderer, materials, color, castShadows, receiveShadows);

    /// The enabled renderers.
    static std::span<Renderer* const> All();

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;

    /// Adds this renderer's draws to `list` if `view` can see them.
    void Submit(const View& view, DrawList& list);
    /// Whether a camera saw it in this frame or the one before.
    bool IsVisible() const;

    /// Makes `material` the only one.
    void SetMaterial(std::shared_ptr<Material> material) { materials.assign(1, std::move(material)); }
    /// The material at `index`, first replaced by a copy if anything else shares it.
    Material& OwnMaterial(int index = 0);

    /// Values over those of every material, and values over those for one material alone.
    PropertyBlock& Properties() { return properties_; }
    PropertyBlock& Properties(int materialIndex);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Called for each view whose frustum meets `bounds`, which are the `WorldBounds`.
    virtual void Collect(const View& view, const Bounds& bounds, DrawList& list) = 0;
    virtual const std::shared_ptr<Material>& DefaultMaterial() const;

    /// Adds `call` once for each submesh of its mesh, with this renderer's materials and properties.
    void AddSubmeshes(DrawCall call, DrawList& list);

private:
    friend class LodGroup;

    PropertyBlock properties_;
    std::vector<PropertyBlock> materialProperties_;
    bool colorIsSet_ = false;
    bool hiddenByLod_ = false;
    std::optional<int> seenInFrame_;
};

/// The box around the enabled renderers on and below `object`.
Bounds RenderBoundsOf(SceneObject& object);

}  // namespace vq
