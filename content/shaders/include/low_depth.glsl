// Depth in an 8-bit colour target: the logarithm of the distance, as a share of the camera's range, in red and green.

#include "include/camera.glsl"

float DepthShare(float bufferDepth) {
    return log2(EyeDepth(bufferDepth) / _CameraRange.x) / log2(_CameraRange.y / _CameraRange.x);
}

vec2 PackDepth(float share) {
    float scaled = clamp(share, 0.0, 1.0) * 255.0;
    return vec2(floor(scaled) / 255.0, fract(scaled));
}
