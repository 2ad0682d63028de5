// Copies a picture, blurring along its edges to hide their steps (the six-tap form of FXAA). The four taps that find
// the edge read single texels, which a software rasteriser fetches for a fraction of a filtered tap.

#pragma pass Copy depthTest=Always depthWrite=false
#include "include/blit.glsl"

#ifdef FRAGMENT
uniform vec2 _rcpFrame;  // A source texel's size.
out vec4 color;

float Brightness(ivec2 texel) {
    return dot(texelFetch(_MainTex, texel, 0).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    ivec2 last = textureSize(_MainTex, 0) - 1;
    ivec2 at = ivec2(vUv / _rcpFrame);
    ivec2 low = max(at - 1, 0), high = min(at + 1, last);
    // Texels a step apart on each diagonal differ by twice as much as the filtered taps half a step apart did.
    float rising = 0.5 * (Brightness(high) - Brightness(low));
    float falling = 0.5 * (Brightness(ivec2(high.x, low.y)) - Brightness(ivec2(low.x, high.y)));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    vec2 reach = 0.5 * _rcpFrame;
    // Flat and faint edges take longer and shorter strides; where there is no edge both taps fall on the pixel.
    vec2 stride = clamp(along / (min(size.x, size.y) * 1.5 + 0.06), -1.6, 1.6) * reach;
    color = 0.5 * (texture(_MainTex, vUv + stride) + texture(_MainTex, vUv - stride));
}
#endif
