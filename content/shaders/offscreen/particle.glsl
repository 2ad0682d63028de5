// Large, soft particles, drawn small by OfscreenPass. Its target has no depth buffer, so they fade out behind the scene.

#pragma queue Transparent
#pragma pass Offscreen blend=Premultiplied depthTest=Always depthWrite=false
#include "include/particle_look.glsl"

#ifdef FRAGMENT
uniform sampler2D _CameraDepthTexture;
out vec4 color;

void main() {
    float scene = EyeDepth(texture(_CameraDepthTexture, gl_FragCoord.xy * _TargetSize.zw).r);
    vec4 particle = ParticleColor();
    color = vec4(particle.rgb, 1.0) * particle.a * clamp(scene - EyeDepth(gl_FragCoord.z), 0.0, 1.0);
}
#endif
