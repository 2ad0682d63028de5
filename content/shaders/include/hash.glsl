// Four unrelated numbers from 0 to 1, always the same for one seed.
vec4 Hash4(uint seed) {
    uvec4 bits = (uvec4(seed) * 4u + uvec4(0u, 1u, 2u, 3u)) * 747796405u + 2891336453u;
    bits = ((bits >> ((bits >> 28u) + 4u)) ^ bits) * 277803737u;
    return vec4(((bits >> 22u) ^ bits) >> 8u) / 16777216.0;
}
