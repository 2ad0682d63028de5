// A frozen lake: pale where it is seen at a slant, deep blue from above, with a web of frost.

#pragma pass Forward
#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec3 vColor;
VARYING vec2 vPlace;

#ifdef VERTEX
void main() {
    vec3 world = WorldVertex().position;
    gl_Position = ToClip(world);
    PassLight(world, vec3(0.0, 1.0, 0.0));
    float slant = 1.0 - abs(normalize(_CameraPosition - world).y);
    vColor = mix(vec3(0.42, 0.7, 0.9), vec3(0.68, 0.86, 0.97), slant * slant * slant);
    vPlace = world.xz * 0.11;
}
#else
out vec4 color;

void main() {
    vec2 bent = vPlace + abs(fract(vPlace.yx * vec2(0.83, 0.61)) - 0.5) * 0.9;
    vec2 toCrack = abs(fract(vec2(bent.x + bent.y * 0.4, bent.y - bent.x * 0.3)) - 0.5);
    float frost = max(1.0 - min(toCrack.x, toCrack.y) * 30.0, 0.0);
    color = vec4(Lit(vColor + frost * 0.14 + toCrack.x * toCrack.y * 0.2), 1.0);
}
#endif
