// Rivers, waterfalls and ponds, on the meshes of WaterMesh.

#pragma queue Water
#pragma pass Forward blend=Alpha depthWrite=false
#include "include/fresh_water.glsl"

#ifdef FRAGMENT
out vec4 color;

void main() {
    color = FreshWater(Ripple());
    color.a *= ShoreFade();
}
#endif
