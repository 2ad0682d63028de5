// Vertex colour x tint x optional texture, whatever the light: glows, lines, sprites and markers.

#pragma pass Forward
#pragma variants _Haze
#pragma default _Color 1 1 1 1

#include "include/vertex.glsl"
#include "include/main_texture.glsl"
#include "include/haze.glsl"

VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    Vertex vertex = WorldVertex();
    gl_Position = ToClip(vertex.position);
    vColor = vertex.color * _Color;
    PassUv(aUv);
#ifdef HAS_Haze
    PassHaze(vertex.position);
#endif
}
#else
out vec4 color;

void main() {
    color = vColor * MainTexture();
#ifdef HAS_Haze
    color.rgb = Hazed(color.rgb);
#endif
}
#endif
