// For kernels that move things with the sea; Ocean::BindWaveData sets all that is declared here.

uniform sampler2DArray _AnimatedWaves;
uniform int _SliceCount;
// For each slice: its south-west corner, its width, and the width of a texel.
layout(std430, binding = 6) readonly buffer _CascadeData { vec4 cascades[]; };

// How far the waves carry the surface water over a point of the world from where it rests. Zero far from the viewer.
vec3 WaveDisplacement(vec3 world) {
    for (int slice = 0; slice < _SliceCount; ++slice) {
        vec2 uv = (world.xz - cascades[slice].xy) / cascades[slice].z;
        if (all(lessThan(abs(uv - 0.5), vec2(0.48)))) return textureLod(_AnimatedWaves, vec3(uv, slice), 0.0).xyz;
    }
    return vec3(0.0);
}
