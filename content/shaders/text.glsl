// Lettering in the world, from the one-channel atlas of glyphs.

#pragma pass Forward blend=Alpha cull=Off depthWrite=false
#pragma queue Transparent
#pragma variants _FacesCamera

#include "include/vertex.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
#ifdef HAS_FacesCamera
    mat4x3 placement = Placement();
    vec2 offset = aPosition.xy * vec2(length(placement[0]), length(placement[1]));
    gl_Position = _Projection * (_View * vec4(placement[3], 1.0) + vec4(offset, 0.0, 0.0));
#else
    gl_Position = ToClip(WorldVertex().position);
#endif
    vColor = aColor;
    vUv = aUv;
}
#else
uniform sampler2D _MainTex;
out vec4 color;

void main() {
    color = vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r);
}
#endif
