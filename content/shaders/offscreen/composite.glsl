// Upsample enlarges the offscreen effects, and Overlay lays the result over the picture.

#pragma pass Overlay blend=Premultiplied depthTest=Always depthWrite=false
#pragma pass Upsample depthTest=Always depthWrite=false
#include "include/upsample.glsl"

#ifdef FRAGMENT
uniform sampler2D _CameraDepthLowRes_1;
out vec4 color;

void main() {
#ifdef PASS_Upsample
    color = texture(_MainTex, MatchingPlace(_CameraDepthLowRes_1));
#else
    color = texture(_MainTex, vUv);
#endif
}
#endif
