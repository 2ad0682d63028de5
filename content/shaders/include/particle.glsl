// Turns the vertices of a ParticleRenderer into squares that face the camera.
//
// All four lie at the particle's centre. aNormal is the travel by which it is drawn out, and aExtra holds the corner
// (-1 or 1 each way), the size and the turn in radians.

#include "include/vertex.glsl"

#ifdef VERTEX
vec3 ParticleCenter() {
    return Placement() * vec4(aPosition, 1.0);
}

vec4 ParticleClipPosition() {
    mat4x3 placement = Placement();
    vec2 travel = (_View * vec4(placement * vec4(aNormal, 0.0), 0.0)).xy;
    float trail = length(travel);
    vec2 up = trail > 1e-4 ? travel / trail : vec2(sin(aExtra.w), cos(aExtra.w));
    float size = aExtra.z * length(placement[0]);
    vec2 corner = vec2(up.y, -up.x) * aExtra.x * size + up * aExtra.y * (size + trail);
    return _Projection * (_View * vec4(ParticleCenter(), 1.0) + vec4(corner * 0.5, 0.0, 0.0));
}
#endif
