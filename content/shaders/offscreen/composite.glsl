// Upsample enlarges the offscreen effects, and Overlay lays the result over the picture.

#pragma pass Overlay blend=Premultiplied depthTest=Always depthWrite=false
#pragma pass Upsample depthTest=Always depthWrite=false
#include "include/blit.glsl"
#include "include/low_depth.glsl"

#ifdef FRAGMENT
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _CameraDepthLowRes_1;
uniform vec2 _LowResPixelSize;
uniform vec2 _LowResTextureSize;
uniform float _DepthMult;  // Weighs differences of depth against the threshold.
uniform float _Threshold;
out vec4 color;

// Among four texels of about this pixel's depth the place stays; at an edge it moves to the one nearest in depth.
vec2 MatchingPlace() {
    vec2 corner = floor(vUv * _LowResTextureSize - 0.5) + 1.0;
    vec2 between = corner * _LowResPixelSize;
    vec4 depths = textureGather(_CameraDepthLowRes_1, between, 0) + textureGather(_CameraDepthLowRes_1, between, 1) / 255.0;
    vec4 gaps = abs(depths - DepthShare(texture(_CameraDepthTexture, vUv).r));

    vec3 top = gaps.x < gaps.y ? vec3(-0.5, 0.5, gaps.x) : vec3(0.5, 0.5, gaps.y);
    vec3 bottom = gaps.z < gaps.w ? vec3(0.5, -0.5, gaps.z) : vec3(-0.5, -0.5, gaps.w);
    vec2 nearest = (corner + (top.z < bottom.z ? top.xy : bottom.xy)) * _LowResPixelSize;
    return dot(gaps, gaps) * _DepthMult < _Threshold ? vUv : nearest;
}

void main() {
#ifdef PASS_Upsample
    color = texture(_MainTex, MatchingPlace());
#else
    color = texture(_MainTex, vUv);
#endif
}
#endif
