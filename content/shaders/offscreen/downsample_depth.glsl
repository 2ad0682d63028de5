// Brings the depth buffer down to the size of the offscreen effects.

#pragma pass Downsample depthTest=Always depthWrite=false
#include "include/blit.glsl"
#include "include/low_depth.glsl"

#ifdef FRAGMENT
uniform vec2 _PixelSize;
uniform float _MSAA;
out vec4 color;

void main() {
    // A multisampled edge is partly background, which a second tap beside it finds.
    float depth = max(texture(_MainTex, vUv).r, texture(_MainTex, vUv + _PixelSize * 0.25 * _MSAA).r);
    color = vec4(PackDepth(DepthShare(depth)), 0.0, 1.0);
}
#endif
