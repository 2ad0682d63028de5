// The sea. Its mesh is a disc round the camera, with rings that widen outwards.

#pragma queue Water
#pragma pass Forward blend=Alpha cull=Off
#pragma variants _DynamicWaves _Wake _Submerged

#include "include/vertex.glsl"
#include "include/water.glsl"
#include "include/waves.glsl"

VARYING vec4 vPlace;  // On the sea floor's map, then on the patch of dynamic waves.
VARYING vec3 vSurf;   // The wave's height, the phase of the surf, and how wide it is drawn.
VARYING vec3 vShallow;
VARYING vec3 vMiddle;
VARYING vec3 vDeep;

#ifdef VERTEX
uniform vec3 _FloorPatch;  // The south-west corner and the inverse of the width.
uniform vec3 _DynamicPatch;
uniform vec3 _Shallow;
uniform vec3 _Middle;
uniform vec3 _Deep;

void main() {
    vec3 world = WorldVertex().position;
    vec3 offset = WaveOffset(world.xz, aExtra.x);
    world.y += offset.y;
    gl_Position = ToClip(world);
    // The horizon lies beyond any camera's far plane.
    gl_Position.z = min(gl_Position.z, max(gl_Position.w * 0.99999, 0.0));

    PassWater(world, normalize(vec3(-0.35 * offset.x, 1.0, -0.35 * offset.z)));
    vRippleUv = vec4(world.xz * vec2(0.05, 0.08) + _Time * vec2(0.012, 0.03), mat2(0.8, 0.6, -0.6, 0.8) * world.xz * 0.011 - _Time * 0.007);
    vPlace = vec4((world.xz - _FloorPatch.xy) * _FloorPatch.z, (world.xz - _DynamicPatch.xy) * _DynamicPatch.z);
    vSurf = vec3(offset.y, _Time * 0.16, 0.14 + min(distance(world, _CameraPosition) * 0.0006, 0.2));
    vShallow = _Shallow;
    vMiddle = _Middle;
    vDeep = _Deep;
}
#else
uniform sampler2D _Floor;  // Ocean::MapFloor says how it holds the depth.
uniform sampler2DArray _DynamicWaves;
out vec4 color;

void main() {
    float ripple = Ripple();
    float foam = 0.0;
#ifdef HAS_DynamicWaves
    vec3 stirred = texture(_DynamicWaves, vec3(vPlace.zw, 0.0)).xyz;
    ripple += clamp(stirred.y * 2.5, -0.4, 0.4);
#ifdef HAS_Wake
    foam = clamp((stirred.z * (1.0 + ripple * 2.0) - 0.15) * 4.0, 0.0, 0.8);
#endif
#endif

#ifdef HAS_Submerged
    color = LitWater(vec4(vShallow * (1.0 + ripple), 0.75), ripple * 1.6, foam);
#else
    float root = texture(_Floor, vPlace.xy).r;
    float depth = root * root * 24.0 - 1.0 + vSurf.x;
    vec3 body = mix(mix(vShallow, vMiddle, clamp(depth * 0.28, 0.0, 1.0)), vDeep, clamp(root * 2.2 - 1.0, 0.0, 1.0));
    float opacity = clamp(root * 1.15 + 0.06, 0.0, 1.0);

    // A line of foam at the water's edge, and others that roll in towards it.
    float ragged = depth + ripple * 0.4;
    float roller = fract(ragged * 1.2 + vSurf.y);
    foam = max(foam, clamp((vSurf.z - ragged) * 14.0, 0.0, 0.9));
    foam = max(foam, clamp(min(roller * 25.0, 1.3 - roller * 7.0), 0.0, 1.0) * clamp(1.0 - ragged * 0.75, 0.0, 0.8));
    color = LitWater(vec4(body, opacity), ripple, foam);
#endif
}
#endif
