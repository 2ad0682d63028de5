// Spreads a cell's instances over its texture of heights.

#pragma kernel Place 64
#include "include/hash.glsl"

layout(std430, binding = 0) writeonly buffer _AllInstancesPosWSBuffer { float positions[]; };
uniform int _Offset;
uniform int poscount;
uniform vec3 _BoundsMin;
uniform vec3 _BoundsMax;
uniform sampler2D _Height;
uniform float _DivisionsCount;
uniform float _InvDivisionsCount;
uniform float _InvRow;
uniform sampler2D _Cover;  // Where anything grows; everywhere when there is none.
uniform vec3 _MapPatch;

const float kOutOfSight = -1e6;

// The samples were stored with z running fastest, into rows as long as the grid is along x.
float HeightOf(ivec2 sample_, int rows) {
    int texel = sample_.x * rows + sample_.y, width = int(_DivisionsCount);
    return mix(_BoundsMin.y, _BoundsMax.y, texelFetch(_Height, ivec2(texel % width, texel / width), 0).r);
}

void Place(ivec3 id) {
    if (id.x >= poscount) return;
    vec4 luck = Hash4(uint(_Offset + id.x) + 0x9000000u);
    // Steps of the plastic number leave neither clumps nor gaps, and the jitter hides their rows.
    vec2 share = fract(float(id.x) * vec2(0.7548777, 0.5698403) + luck.xy * 0.8 * inversesqrt(float(poscount)));
    vec2 place = mix(_BoundsMin.xz, _BoundsMax.xz, share);

    // The last samples lie a step short of the far edges, to which their slope is carried on.
    ivec2 grid = ivec2(round(1.0 / vec2(_InvDivisionsCount, _InvRow)));
    ivec2 low = max(min(ivec2(share * vec2(grid)), grid - 2), 0), high = min(low + 1, grid - 1);
    vec2 within = share * vec2(grid) - vec2(low);
    float south = mix(HeightOf(low, grid.y), HeightOf(ivec2(high.x, low.y), grid.y), within.x);
    float north = mix(HeightOf(ivec2(low.x, high.y), grid.y), HeightOf(high, grid.y), within.x);
    float rise = max(abs(north - south), abs(HeightOf(ivec2(high.x, low.y), grid.y) - HeightOf(low, grid.y)));

    bool gentle = rise < 0.6 * (_BoundsMax.x - _BoundsMin.x) * _InvDivisionsCount;
    bool covered = textureLod(_Cover, (place - _MapPatch.xy) * _MapPatch.z, 0.0).r > mix(0.65, 0.95, luck.z);
    int slot = (_Offset + id.x) * 3;
    positions[slot] = place.x;
    positions[slot + 1] = gentle && covered ? mix(south, north, within.y) : kOutOfSight;
    positions[slot + 2] = place.y;
}
