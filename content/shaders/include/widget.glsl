// The vertex stage of every widget shader, and the colour that a widget has before any effect.
// Positions are pixels. With _Coverage the texture is the one-channel atlas of glyphs and corners.

#pragma variants _Coverage
#include "include/vertex.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * _TargetSize.zw * 2.0 - 1.0, 0.0, 1.0);
    vColor = aColor;
    vUv = aUv;
}
#else
uniform sampler2D _MainTex;

vec4 WidgetColor() {
#ifdef HAS_Coverage
    return vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r);
#else
    return vColor * texture(_MainTex, vUv);
#endif
}
#endif
