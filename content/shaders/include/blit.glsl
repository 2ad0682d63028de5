// The vertex shader of a pass that covers its target. vUv runs over the source, _MainTex.

uniform sampler2D _MainTex;
VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;

void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 1.0);
}
#endif
