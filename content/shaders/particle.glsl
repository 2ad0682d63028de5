#pragma pass Forward
#include "include/particle_look.glsl"

#ifdef FRAGMENT
out vec4 color;

void main() {
    color = ParticleColor();
}
#endif
