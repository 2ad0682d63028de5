// Where to read a small picture so that its edges follow those of the full-size depth.

#include "include/blit.glsl"
#include "include/low_depth.glsl"

#ifdef FRAGMENT
uniform sampler2D _CameraDepthTexture;
uniform vec2 _LowResPixelSize;
uniform vec2 _LowResTextureSize;
uniform float _DepthMult;  // Weighs differences of depth against the threshold.
uniform float _Threshold;

// Among four texels of about this pixel's depth the place stays; at an edge it moves to the one nearest in depth.
vec2 MatchingPlace(sampler2D lowDepth) {
    vec2 corner = floor(vUv * _LowResTextureSize - 0.5) + 1.0;
    vec2 between = corner * _LowResPixelSize;
    vec4 depths = textureGather(lowDepth, between, 0) + textureGather(lowDepth, between, 1) / 255.0;
    vec4 gaps = abs(depths - DepthShare(texture(_CameraDepthTexture, vUv).r));

    vec3 top = gaps.x < gaps.y ? vec3(-0.5, 0.5, gaps.x) : vec3(0.5, 0.5, gaps.y);
    vec3 bottom = gaps.z < gaps.w ? vec3(0.5, -0.5, gaps.z) : vec3(-0.5, -0.5, gaps.w);
    vec2 nearest = (corner + (top.z < bottom.z ? top.xy : bottom.xy)) * _LowResPixelSize;
    return dot(gaps, gaps) * _DepthMult < _Threshold ? vUv : nearest;
}
#endif
