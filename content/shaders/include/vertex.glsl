// A mesh's vertex and its way into the world, whether it is drawn alone, skinned or instanced.

#pragma variants _Bones _Instances
#include "include/camera.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aExtra;

#if defined(HAS_Bones)
layout(location = 5) in vec4 aBoneIndices;
layout(location = 6) in vec4 aBoneWeights;
uniform vec4 _Bones[384];

vec4 BlendedRow(ivec4 rows) {
    return _Bones[rows.x] * aBoneWeights.x + _Bones[rows.y] * aBoneWeights.y + _Bones[rows.z] * aBoneWeights.z +
           _Bones[rows.w] * aBoneWeights.w;
}

mat4x3 Placement() {
    ivec4 rows = ivec4(aBoneIndices) * 3;
    return transpose(mat3x4(BlendedRow(rows), BlendedRow(rows + 1), BlendedRow(rows + 2)));
}
#elif defined(HAS_Instances)
layout(location = 7) in mat3x4 aInstanceRows;
layout(location = 10) in vec4 aInstanceTint;

mat4x3 Placement() {
    return transpose(aInstanceRows);
}
#else
uniform mat4 _Model;

mat4x3 Placement() {
    return mat4x3(_Model);
}
#endif

struct Vertex {
    vec3 position;
    vec3 normal;
    vec4 color;   // With the instance's tint.
    vec3 origin;  // Of the object or instance.
};

Vertex WorldVertex() {
    mat4x3 placement = Placement();
    mat3 axes = mat3(placement);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec4 color = aColor;
#ifdef HAS_Instances
    color *= aInstanceTint;
#endif
    return Vertex(placement * vec4(aPosition, 1.0), normalize(axes * (aNormal / (squaredScale + 1e-12))), color,
                  placement[3]);
}
#endif
