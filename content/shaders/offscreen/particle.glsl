// Large, soft particles, drawn small by OfscreenPass.

#pragma queue Transparent
#pragma pass Offscreen blend=Premultiplied depthTest=Always depthWrite=false
#include "include/soft_particle.glsl"
