// A widget that fades out where its mask does.

#pragma pass Forward blend=Alpha cull=Off depthWrite=false depthTest=Always
#pragma queue Overlay

#include "include/widget.glsl"

#ifdef FRAGMENT
uniform sampler2D _MaskTex;
out vec4 color;

void main() {
    color = WidgetColor();
    color.a *= texture(_MaskTex, vUv).a;
}
#endif
