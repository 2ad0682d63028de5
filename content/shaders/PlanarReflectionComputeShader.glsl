// Mirrors the picture about a level plane: each thread carries its own pixel to where that pixel's reflection is seen.
// Where several arrive, the lowest thing wins, as it hides the others from the water.

#pragma kernel NonMobilePathClear 8 8
#pragma kernel NonMobilePathRenderHashRT 8 8
#pragma kernel NonMobilePathResolveColorRT 8 8
#pragma kernel MobilePathSinglePassColorRTDirectResolve 8 8
#pragma kernel FillHoles 8 8

layout(binding = 0, rgba8) writeonly uniform image2D ColorRT;
layout(binding = 1, rgba16f) writeonly uniform image2D HalfFloatColorRT;
layout(binding = 2, r32f) uniform image2D PosWSyRT;
layout(binding = 3, r32i) uniform iimage2D HashRT;  // The row and the column of the pixel that is reflected.
uniform sampler2D _CameraOpaqueTexture;
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _PlanarReflection_UnfilledRT;
uniform bool _HalfFloat;
uniform vec2 _RTSize;
uniform float _HorizontalPlaneHeightWS;
uniform float _FadeOutScreenBorderWidthVerticle;
uniform float _FadeOutScreenBorderWidthHorizontal;
uniform vec3 _CameraDirection;
uniform float _ScreenLRStretchIntensity;
uniform float _ScreenLRStretchThreshold;
uniform vec4 _FinalTintColor;
uniform mat4 _VPMatrix;
uniform mat4 _InverseVPMatrix;
uniform vec3 cmrPos;

const int kNothing = 0x7FFFFFFF;

void StoreColor(ivec2 pixel, vec4 color) {
    if (_HalfFloat) imageStore(HalfFloatColorRT, pixel, color);
    else imageStore(ColorRT, pixel, color);
}

vec2 UvOf(ivec2 pixel) {
    return (vec2(pixel) + 0.5) / _RTSize;
}

// False when the pixel shows something below the plane, or its reflection is out of view.
bool FindReflection(ivec2 pixel, out ivec2 reflected, out float height) {
    vec2 uv = UvOf(pixel);
    vec4 point = _InverseVPMatrix * vec4(vec3(uv, textureLod(_CameraDepthTexture, uv, 0.0).r) * 2.0 - 1.0, 1.0);
    vec3 world = point.xyz / point.w;
    height = world.y;
    float above = world.y - _HorizontalPlaneHeightWS;
    vec4 clip = _VPMatrix * vec4(world.x, world.y - 2.0 * above, world.z, 1.0);
    vec2 place = clip.xy / clip.w;

    // A camera that looks down sees reflections drawn in from the sides, which would leave the edges bare.
    float drawnIn = above / distance(world, cmrPos) * max(-_CameraDirection.y, 0.0);
    place.x *= 1.0 + drawnIn * _ScreenLRStretchIntensity * max(abs(place.x) - _ScreenLRStretchThreshold, 0.0);
    reflected = ivec2((place * 0.5 + 0.5) * _RTSize);
    return above > 0.0 && clip.w > 0.0 && max(abs(place.x), abs(place.y)) < 1.0;
}

// Premultiplied, and fading where what lies beyond the screen's border would be needed.
vec4 ReflectedColor(ivec2 pixel) {
    vec2 uv = UvOf(pixel);
    float fade = smoothstep(0.0, _FadeOutScreenBorderWidthVerticle + 1e-5, 1.0 - uv.y) *
                 smoothstep(0.0, _FadeOutScreenBorderWidthHorizontal + 1e-5, 1.0 - abs(uv.x * 2.0 - 1.0));
    return vec4(textureLod(_CameraOpaqueTexture, uv, 0.0).rgb * _FinalTintColor.rgb, 1.0) * _FinalTintColor.a * fade;
}

void MobilePathSinglePassColorRTDirectResolve(ivec3 id) {
    ivec2 reflected;
    float height;
    if (!FindReflection(id.xy, reflected, height) || height >= imageLoad(PosWSyRT, reflected).r) return;
    imageStore(PosWSyRT, reflected, vec4(height));
    StoreColor(reflected, ReflectedColor(id.xy));
}

void NonMobilePathClear(ivec3 id) {
    imageStore(HashRT, id.xy, ivec4(kNothing));
    StoreColor(id.xy, vec4(0.0));
}

// Only this kernel needs a driver with atomic images.
#ifdef KERNEL_NonMobilePathRenderHashRT
void NonMobilePathRenderHashRT(ivec3 id) {
    ivec2 reflected;
    float height;
    if (FindReflection(id.xy, reflected, height)) imageAtomicMin(HashRT, reflected, id.y << 16 | id.x);
}
#endif

void NonMobilePathResolveColorRT(ivec3 id) {
    int source = imageLoad(HashRT, id.xy).r;
    if (source != kNothing) StoreColor(id.xy, ReflectedColor(ivec2(source & 0xFFFF, source >> 16)));
}

vec4 Unfilled(ivec2 pixel) {
    return texelFetch(_PlanarReflection_UnfilledRT, clamp(pixel, ivec2(0), ivec2(_RTSize) - 1), 0);
}

// Each thread has a square of four pixels, whose holes take the strongest colour in or just above and below it.
void FillHoles(ivec3 id) {
    ivec2 corner = id.xy * 2;
    if (any(greaterThanEqual(corner, ivec2(_RTSize)))) return;
    vec4 square[4], best = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
        square[i] = Unfilled(corner + ivec2(i & 1, i >> 1));
        if (square[i].a > best.a) best = square[i];
    }
    if (best.a == 0.0) best = Unfilled(corner + ivec2(0, 2));
    if (best.a == 0.0) best = Unfilled(corner - ivec2(0, 1));
    for (int i = 0; i < 4; ++i) {
        if (square[i].a == 0.0) StoreColor(corner + ivec2(i & 1, i >> 1), best);
    }
}
