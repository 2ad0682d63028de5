// Still water that mirrors its banks. It has to lie at the height of PlanarReflectionRendererFeature's plane.

#pragma queue Water
#pragma pass PlanarReflection blend=Alpha depthWrite=false
#pragma variants _PlanarReflection
#include "include/fresh_water.glsl"

#ifdef FRAGMENT
uniform sampler2D _PlanarReflection_ColorRT;
uniform float _Mirror;  // The share of the reflection when looking straight down.
out vec4 color;

void main() {
    float ripple = Ripple();
    color = FreshWater(ripple * 0.4);
#ifdef HAS_PlanarReflection
    vec4 mirrored = texture(_PlanarReflection_ColorRT, gl_FragCoord.xy * _TargetSize.zw + ripple * vec2(0.02, 0.012));
    mirrored *= min(_Mirror + vMirror.a, 1.0);
    color = mirrored + vec4(color.rgb, 1.0) * color.a * (1.0 - mirrored.a);
    color.rgb /= color.a;
#endif
    color.a *= ShoreFade();
}
#endif
