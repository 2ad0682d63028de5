// The records of gpu_records.h. A vec3 would be padded in a buffer, so they hold three floats instead.

struct Node {
    float position[3];
    float prev[3];
    float decay;
    uint stable;
};

struct Edge {
    int a;
    int b;
    float rest;
};

#define LOAD(floats) vec3(floats[0], floats[1], floats[2])
#define STORE(floats, value) { vec3 stored = value; floats[0] = stored.x; floats[1] = stored.y; floats[2] = stored.z; }
