// A far tree as one card that faces the camera, showing the pictures that `far_card::Take` took of it from a few heights
// of view, from level to straight down. It blends the two nearest to the camera's height, and lights each pixel by the
// picture's normals as the foliage shader lights each vertex.

#pragma pass Forward
#pragma default _Color 1 1 1 1
#pragma default _CardViews 4

#include "include/vertex.glsl"
#include "include/haze.glsl"

uniform float _CardViews;  // Pictures side by side, from level to straight down.
uniform vec3 _SunDirection;
uniform vec3 _SunColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;

VARYING vec2 vUv;       // In the lower view's picture.
VARYING float vUpper;   // Share of the view above it.
VARYING vec3 vTint;
VARYING vec3 vRight;    // The card's axes in the world.
VARYING vec3 vUp;
VARYING vec3 vToEye;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    Vertex vertex = WorldVertex();
    // As a camera at the eye would see the tree's centre, which is where all four corners lie.
    vec3 toEye = normalize(_CameraPosition - vertex.position);
    vec3 across = cross(vec3(0.0, 1.0, 0.0), -toEye);
    vec3 right = dot(across, across) > 1e-6 ? normalize(across) : transpose(mat3(_View))[0];
    vec3 up = cross(-toEye, right);
    vertex.position += (right * aExtra.z + up * aExtra.w) * length(Placement()[0]);
    gl_Position = ToClip(vertex.position);

    float height = asin(clamp(toEye.y, 0.0, 1.0)) / 1.5707963 * (_CardViews - 1.0);
    float lower = min(floor(height), _CardViews - 2.0);
    vUpper = height - lower;
    vUv = vec2((lower + aUv.x) / _CardViews, aUv.y);
    vTint = vertex.color.rgb * _Color.rgb;
    vRight = right;
    vUp = up;
    vToEye = toEye;
    PassHaze(vertex.position);
}
#else
uniform sampler2D _MainTex;      // Colour before light, and coverage.
uniform sampler2D _CardNormals;  // Normals as the picture's view saw them, and the share of leaves.

out vec4 color;

void main() {
    vec2 next = vec2(1.0 / _CardViews, 0.0);
    vec4 albedo = mix(texture(_MainTex, vUv), texture(_MainTex, vUv + next), vUpper);
    if (albedo.a < 0.5) discard;
    vec4 picture = mix(texture(_CardNormals, vUv), texture(_CardNormals, vUv + next), vUpper);
    vec3 local = picture.xyz * 2.0 - 1.0;
    vec3 normal = normalize(vRight * local.x + vUp * local.y + vToEye * local.z);

    float facing = dot(normal, _SunDirection);
    vec3 ambient = mix(_GroundColor, _SkyColor, normal.y * 0.5 + 0.5) + _SunColor * 0.2 * smoothstep(-0.7, 0.7, facing);
    float direct = max(facing, 0.0);
    vec3 sunlight = _SunColor * 0.8 * direct * (2.0 - direct);
    // Leaves let some of the sun through to their far side.
    sunlight = mix(sunlight, mix(sunlight, _SunColor * 0.8, 0.3), picture.a);
    // The atlas's middle grey is 0.85.
    color = vec4(Hazed(albedo.rgb * vTint * (ambient + sunlight) / 0.85), 1.0);
}
#endif
