// An optional texture. The vertex shader calls PassUv, and MainTexture is white where there is none.

#pragma variants _MainTex _Cutoff
#pragma default _MainTexTiling 1 1 0 0

#ifdef HAS_MainTex
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;  // Scale, then offset.
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void PassUv(vec2 uv) {
#ifdef HAS_MainTex
    vUv = uv * _MainTexTiling.xy + _MainTexTiling.zw;
#endif
}
#endif

#ifdef FRAGMENT
uniform float _Cutoff;  // Texels with less alpha are holes.

vec4 MainTexture() {
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUv);
#ifdef HAS_Cutoff
    if (texel.a < _Cutoff) discard;
#endif
    return texel;
#else
    return vec4(1.0);
#endif
}
#endif
