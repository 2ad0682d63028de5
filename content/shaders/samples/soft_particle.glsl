// Large, soft particles, drawn small by OffScreenParticleCamera.

#pragma queue Transparent
#pragma pass Forward blend=Premultiplied depthTest=Always depthWrite=false
#include "include/soft_particle.glsl"
