// Particles for a target without a depth buffer: they fade out behind the scene.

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
