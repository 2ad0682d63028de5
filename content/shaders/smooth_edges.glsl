// Copies a picture, blurring along its edges to hide their steps (the six-tap form of FXAA).

#pragma pass Copy depthTest=Always depthWrite=false
#include "include/blit.glsl"

#ifdef FRAGMENT
uniform vec2 _rcpFrame;  // A source texel's size.
out vec4 color;

float Brightness(vec2 offset) {
    return dot(texture(_MainTex, vUv + offset).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    vec2 reach = 0.5 * _rcpFrame;
    float rising = Brightness(reach) - Brightness(-reach);
    float falling = Brightness(vec2(reach.x, -reach.y)) - Brightness(vec2(-reach.x, reach.y));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    // Flat and faint edges take longer and shorter strides; where there is no edge both taps fall on the pixel.
    vec2 stride = clamp(along / (min(size.x, size.y) * 1.5 + 0.06), -1.6, 1.6) * reach;
    color = 0.5 * (texture(_MainTex, vUv + stride) + texture(_MainTex, vUv - stride));
}
#endif
