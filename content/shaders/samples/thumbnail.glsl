// Shows a texture in a part of the target.

#pragma pass Thumbnail depthTest=Always depthWrite=false
#include "include/blit.glsl"

#ifdef FRAGMENT
uniform vec4 _Place;  // Bottom left corner and size, in clip space.
out vec4 color;

void main() {
    vec2 inside = (vUv * 2.0 - 1.0 - _Place.xy) / _Place.zw;
    if (inside != clamp(inside, 0.0, 1.0)) discard;
    color = vec4(texture(_MainTex, inside).rgb, 1.0);
}
#endif
