// Two furrows in the snow, as opaque as their vertices say.

#pragma queue Transparent
#pragma pass Forward blend=Alpha cull=Off depthWrite=false
#include "include/vertex.glsl"

VARYING vec2 vMark;  // The place across it, and its opacity.

#ifdef VERTEX
void main() {
    // Marks lie on the ground and then sink into it: lifted, and drawn nearer than they are, they stay in sight.
    vec3 world = WorldVertex().position + vec3(0.0, 0.05, 0.0);
    gl_Position = ToClip(world + normalize(_CameraPosition - world) * 1.2);
    vMark = vec2(aUv.y, aColor.a);
}
#else
out vec4 color;

void main() {
    float furrow = 1.0 - abs(abs(vMark.x * 4.0 - 2.0) - 1.0);
    color = vec4(0.36, 0.48, 0.74, smoothstep(0.0, 0.7, furrow) * vMark.y * 0.7);
}
#endif
