// A lawn that shows what the camera hooks publish: the picture from above at "campos", and a glow around "glowpos".

#pragma pass Forward
#include "include/vertex.glsl"

VARYING vec2 vPlace;

#ifdef VERTEX
void main() {
    vec3 world = WorldVertex().position;
    gl_Position = ToClip(world);
    vPlace = world.xz;
}
#else
uniform sampler2D _FromAbove;
uniform float _Span;  // Metres that it covers.
uniform vec2 campos;  // Its corner.
uniform vec3 glowpos;
uniform vec3 _Color;
out vec4 color;

void main() {
    vec4 above = texture(_FromAbove, (vPlace - campos) / _Span);
    float glow = smoothstep(2.5, 0.0, distance(vPlace, glowpos.xz));
    color = vec4(mix(_Color, above.rgb * 0.6, above.a * 0.6) + glow * vec3(0.3, 0.25, 0.1), 1.0);
}
#endif
