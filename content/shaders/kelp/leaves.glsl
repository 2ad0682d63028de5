// The leaves of a kelp field.

#pragma kernel Init 64
#pragma kernel ConnectLeave 64
#pragma kernel Culling 64

#include "include/kelp_chains.glsl"

struct LeaveNode {
    float position[3];
};

layout(std430, binding = 3) readonly buffer _Kelps { Node strandNodes[]; };
layout(std430, binding = 4) buffer _Leaves { LeaveNode poses[]; };  // Where each node rests, from its leaf's stalk.
layout(std430, binding = 5) buffer VisibleShadowNode { APPEND_BUFFER(uint) } casters;
uniform float _invleaveper;
uniform float _divperkelp;

const float kSpring = 3.0;  // Per second.

// A strand's leaves are spread evenly up it, and the last grows from its tip.
vec3 StalkOf(int leaf) {
    int perStrand = int(round(1.0 / _invleaveper));
    float along = float(leaf % perStrand + 1) * _invleaveper * (_divperkelp - 1.0);
    float below = min(floor(along), _divperkelp - 2.0);
    int node = leaf / perStrand * int(_divperkelp) + int(below);
    return mix(LOAD(strandNodes[node].position), LOAD(strandNodes[node + 1].position), along - below);
}

void Init(ivec3 id) {
    if (id.x >= _NodesCount) return;
    int leaf = id.x / _DivisionsCount;
    float angle = float(leaf) * 2.4, steps = float(id.x % _DivisionsCount);
    float rise = 0.2 + 0.5 * Hash4(uint(leaf)).x + 0.25 * steps;
    vec3 pose = normalize(vec3(cos(angle), rise, sin(angle))) * steps * _EdgeLength;
    STORE(poses[id.x].position, pose);
    PutAtRest(id.x, StalkOf(leaf) + pose);
}

// The first node goes with the strand, and the others trail after it.
void ConnectLeave(ivec3 id) {
    if (id.x >= _NodesCount) return;
    vec3 home = StalkOf(id.x / _DivisionsCount) + LOAD(poses[id.x].position);
    vec3 movement = MovementOf(id.x) * exp(-kSpring * _DT);
    vec3 position = mix(home, PositionOf(id.x), IsFree(id.x) ? exp(-kSpring * _DT) : 0.0);
    STORE(nodes[id.x].position, position);
    STORE(nodes[id.x].prev, position - movement);
}

void Culling(ivec3 id) {
    if (id.x >= _TentaclesCount) return;
    vec3 stalk = PositionOf(id.x * _DivisionsCount);
    if (IsInView(stalk, 3.0)) APPEND(visible, uint(id.x));
    if (IsNear(stalk)) APPEND(casters, uint(id.x));
}
