// The strands of a kelp field.

#pragma kernel Init 64
#pragma kernel Flow 64
#pragma kernel Relax 64
#pragma kernel Decay 64
#pragma kernel React 64
#pragma kernel Touch 64
#pragma kernel Culling 64

#include "include/kelp_chains.glsl"

uniform vec3 _BoundsMax;
uniform float _FlowScale;
uniform float _FlowIntensity;
uniform float _Time;
uniform mat4 _MVP;
uniform vec2 _Point;
uniform float _Distance;

const float kDrag = 2.2;  // Per second.

// The root's thread stands its whole strand upright, off the grid on which it was laid out.
void Init(ivec3 id) {
    if (id.x >= _NodesCount || id.x % _DivisionsCount != 0) return;
    vec2 stray = (Hash4(uint(id.x)).xy - 0.5) * _BoundsMax.z;
    vec3 root = PositionOf(id.x) + vec3(stray.x, 0.0, stray.y);
    for (int node = id.x; node < id.x + _DivisionsCount; ++node)
        PutAtRest(node, vec3(root.x, min(PositionOf(node).y, _LocalSeaLevel) - 0.2, root.z));
}

void Flow(ivec3 id) {
    if (!IsFree(id.x)) return;
    vec3 at = PositionOf(id.x) * _FlowScale;
    Accelerate(id.x, vec3(sin(_Time * 0.9 + at.z - at.y * 2.0), 0.0, cos(_Time * 0.7 + at.x - at.y * 1.6)) * _FlowIntensity);
}

// A strand that has flinched stretches out again.
void Relax(ivec3 id) {
    if (id.x < _EdgesCount) edges[id.x].rest += max(_EdgeLength - edges[id.x].rest, 0.0) * min(_DT, 1.0);
}

void Decay(ivec3 id) {
    if (id.x < _NodesCount) nodes[id.x].decay = exp(-kDrag * _DT);
}

void Flinch(int strand) {
    for (int k = 0; k < _DivisionsCount - 1; ++k) edges[strand * (_DivisionsCount - 1) + k].rest *= 0.6;
}

void React(ivec3 id) {
    if (id.x < _TentaclesCount && Hash4(uint(id.x) + floatBitsToUint(_Time)).x < 0.3) Flinch(id.x);
}

void Touch(ivec3 id) {
    if (id.x >= _TentaclesCount) return;
    bool touched = false;
    for (int k = 0; k < _DivisionsCount; ++k) {
        vec4 clip = _MVP * vec4(PositionOf(id.x * _DivisionsCount + k), 1.0);
        touched = touched || (clip.z > 0.0 && distance(clip.xy / clip.z, _Point) < _Distance);
    }
    if (touched) Flinch(id.x);
}

void Culling(ivec3 id) {
    if (id.x >= _TentaclesCount) return;
    vec3 middle = PositionOf(id.x * _DivisionsCount + _DivisionsCount / 2);
    if (IsInView(middle, distance(middle, PositionOf(id.x * _DivisionsCount)) * 1.5)) APPEND(visible, uint(id.x));
}
