/*
 * Hands the render types to the content registry in one call. The types are template arguments, so
 * both lists are fixed at compile time, and a new render type joins by being named in one of them
 * with its header included here.
 */
#include "engine/content/registry.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/light.h"
#include "engine/render/light_probe.h"
#include "engine/render/line_renderer.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_assets.h"
#include "engine/render/render_config.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace vq {

void RegisterRenderTypes() {
    RegisterTypes<Atmosphere, Camera, InstancedRenderer, Light, LightProbe, LineRenderer, LodGroup, MeshRenderer,
                  SkinnedMeshRenderer, SpriteRenderer>();
    RegisterTypes<Material, RenderConfig, Sprite, PortraitSprite, CameraTarget, TargetPicture>();
}

}  // namespace vq
