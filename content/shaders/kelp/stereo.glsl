// Doubles the instances of an indirect draw: one for each eye.

#pragma kernel CSMain 1

layout(std430, binding = 0) buffer _Nodes { uint indexCount; uint instanceCount; };

void CSMain(ivec3 id) {
    instanceCount *= 2u;
}
