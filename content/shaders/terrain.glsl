// The ground. Its colour and its share of the sun come from two maps, so its triangles can be few and large.

#pragma pass Forward

#include "include/vertex.glsl"
#include "include/lighting.glsl"

VARYING vec2 vMapUv;
VARYING vec4 vGrainUv;  // Seen from above, then from the side for rock.
VARYING float vGrainShare;  // Sand and grass lose their grain before it can be seen to repeat.

#ifdef VERTEX
uniform vec3 _MapPatch;  // The south-west corner and the inverse of the width.
uniform float _GrainDistance;

void main() {
    const vec3 up = vec3(0.0, 1.0, 0.0);
    gl_Position = ToClip(aPosition);
    vMapUv = (aPosition.xz - _MapPatch.xy) * _MapPatch.z;
    vAmbientLight = AmbientLight(aPosition, up);
    vSunLight = _SunColor;
    PassShadow(aPosition, up);
    PassHaze(aPosition);
    vGrainUv = vec4(aPosition.xz * 0.16, dot(aPosition.xz, vec2(0.016, 0.011)), aPosition.y * 0.022);
    vGrainShare = 2.0 - 2.0 * distance(aPosition, _CameraPosition) / _GrainDistance;
}
#else
uniform sampler2D _Colors;
uniform sampler2D _Sunlight;
uniform sampler2D _Grain;  // Rock, sand and grass in red, green and blue, round a middle grey.
out vec4 color;

void main() {
    vec4 ground = texture(_Colors, vMapUv);
    // The grain fades out where the projection changes, which hides the seam.
    float rock = clamp(1.0 - ground.a * 4.0, 0.0, 1.0), grass = clamp(ground.a * 2.0 - 1.0, 0.0, 1.0);
    vec2 soft = vec2(clamp(ground.a * 4.0 - 1.0, 0.0, 1.0) - grass, grass) * clamp(vGrainShare, 0.0, 1.0);
    vec3 grain = texture(_Grain, rock > 0.0 ? vGrainUv.zw : vGrainUv.xy).rgb - 0.5;
    ground.rgb *= 1.0 + dot(grain, vec3(rock * 1.7, soft));
    float sun = min(texture(_Sunlight, vMapUv).r * 1.1, 0.14 + Sunlight());
    color = vec4(Hazed(ground.rgb * (vAmbientLight + vSunLight * sun)), 1.0);
}
#endif
