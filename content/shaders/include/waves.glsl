// The ocean's waves, as Wave::At gives them: wave number along x and z, phase and amplitude.

uniform vec4 _Waves[6];

// How far the water at a place is carried from rest; y is the surface's height. Waves too short for samples that lie
// `spacing` metres apart are left out.
vec3 WaveOffset(vec2 place, float spacing) {
    vec3 offset = vec3(0.0);
    for (int i = 0; i < 6; ++i) {
        vec4 wave = _Waves[i];
        float number = length(wave.xy) + 1e-6;
        float phase = dot(wave.xy, place) + wave.z;
        vec2 sideways = wave.xy / number * cos(phase);
        offset += vec3(sideways.x, sin(phase), sideways.y) * wave.w * clamp(2.5 - number * spacing, 0.0, 1.0);
    }
    return offset;
}
