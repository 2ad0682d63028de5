// Lays OffScreenParticleCamera's particles over the picture.

#pragma pass Overlay blend=Premultiplied depthTest=Always depthWrite=false
#include "include/upsample.glsl"

#ifdef FRAGMENT
uniform sampler2D _CameraDepthLowRes;
uniform sampler2D _ParticleRT;
out vec4 color;

void main() {
    color = texture(_ParticleRT, MatchingPlace(_CameraDepthLowRes));
}
#endif
