#pragma kernel Fill 8 8

#include "include/waves.glsl"

uniform vec4 _Cascades[3];
layout(rgba16f, binding = 0) writeonly uniform highp image2DArray _Slices;

void Fill(ivec3 texel) {
    vec4 cascade = _Cascades[texel.z];
    imageStore(_Slices, texel, vec4(WaveOffset(cascade.xy + (vec2(texel.xy) + 0.5) * cascade.w, cascade.w), 0.0));
}
