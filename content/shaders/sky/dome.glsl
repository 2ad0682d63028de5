#pragma queue Sky
#pragma pass Forward cull=Off depthWrite=false

#include "include/sky.glsl"

VARYING vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 direction = normalize(aPosition);
    PlaceInSky(direction);
    vColor = SkyColor(direction);
}
#else
out vec4 color;

void main() {
    color = vec4(vColor, 1.0);
}
#endif
