// Trees, bushes and rocks, as FoliageMesh builds them: solid parts, and cards of leaves that face the camera.

#pragma pass Forward
#pragma pass Shadow
#pragma pass CardColor
#pragma pass CardNormal
#pragma default _Color 1 1 1 1
#pragma default _Wind 0.12

#include "include/vertex.glsl"
#include "include/main_texture.glsl"
#include "include/wind.glsl"

#ifdef VERTEX
uniform float _Wind;  // Metres of sway.

Vertex PlacedVertex() {
    Vertex vertex = WorldVertex();
    vertex.position += WindAt(vertex.position) * _Wind * aExtra.x;

    // A card shrinks away before the camera can pass through it.
    mat3 viewAxes = transpose(mat3(_View));
    vec3 corner = (viewAxes[0] * aExtra.z + viewAxes[1] * aExtra.w) * length(Placement()[0]);
    float size = length(corner) + 1e-4;
#ifdef PASS_Forward
    vertex.position += corner * smoothstep(0.6, 1.6, distance(vertex.position, _CameraPosition) / size);
#else
    vertex.position += corner;
#endif
    vertex.normal = normalize(vertex.normal + corner / size * 0.8);

    gl_Position = ToClip(vertex.position);
    PassUv(aUv);
    return vertex;
}
#endif

#ifdef PASS_Forward
#include "include/lighting.glsl"

VARYING vec3 vLit;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    Vertex vertex = PlacedVertex();
    PassLight(vertex.position, vertex.normal);
    // Leaves let some of the sun through to their far side.
    vec3 sunlight = aExtra.x > 0.0 ? mix(vSunLight, _SunColor * 0.8, 0.3) : vSunLight;
    // The atlas's middle grey is 0.85.
    vLit = vertex.color.rgb * _Color.rgb * (vAmbientLight + sunlight) / 0.85;
}
#else
out vec4 color;

void main() {
    color = vec4(Hazed(vLit * MainTexture().rgb), 1.0);
}
#endif
#endif

#ifdef PASS_Shadow
void main() {
#ifdef VERTEX
    PlacedVertex();
#else
    MainTexture();
#endif
}
#endif

// The picture of a far card: the colour before light, with coverage; and the normal as the view sees it, with the
// share of leaves, which the sun shines through.
#if defined(PASS_CardColor) || defined(PASS_CardNormal)
VARYING vec4 vCard;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    Vertex vertex = PlacedVertex();
#ifdef PASS_CardColor
    vCard = vec4(vertex.color.rgb * _Color.rgb, 1.0);
#else
    vCard = vec4(normalize(mat3(_View) * vertex.normal) * 0.5 + 0.5, aExtra.x > 0.0 ? 1.0 : 0.0);
#endif
}
#else
out vec4 color;

void main() {
    vec4 texel = MainTexture();
#ifdef PASS_CardColor
    color = vCard * vec4(texel.rgb, 1.0);
#else
    color = vCard;
#endif
}
#endif
#endif
