// Rocks nodes with the waves that pass over them.

#pragma kernel Flow 64
#include "include/verlet_nodes.glsl"
#include "include/wave_data.glsl"

uniform mat4 _LocalToWorld;
uniform mat4 _WorldToLocal;

const float kGrip = 7.0;  // Acceleration for each metre that the water is carried.

void Flow(ivec3 id) {
    if (!IsFree(id.x)) return;
    vec3 carried = WaveDisplacement((_LocalToWorld * vec4(PositionOf(id.x), 1.0)).xyz);
    Accelerate(id.x, mat3(_WorldToLocal) * carried * kGrip);
}
