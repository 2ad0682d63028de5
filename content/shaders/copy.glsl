#pragma pass Copy depthTest=Always depthWrite=false
#include "include/blit.glsl"

#ifdef FRAGMENT
out vec4 color;

void main() {
    color = texture(_MainTex, vUv);
}
#endif
