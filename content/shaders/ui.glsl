// Widgets as they are, with no effect.

#pragma pass Forward blend=Alpha cull=Off depthWrite=false depthTest=Always
#pragma queue Overlay

#include "include/widget.glsl"

#ifdef FRAGMENT
out vec4 color;

void main() {
    color = WidgetColor();
}
#endif
