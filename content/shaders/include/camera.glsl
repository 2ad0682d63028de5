// What the pipeline tells every shader about the view. In a Shadow pass the matrices are the sun's.

uniform mat4 _ViewProjection;
uniform mat4 _InverseViewProjection;
uniform mat4 _View;
uniform mat4 _Projection;
uniform vec3 _CameraPosition;
uniform vec2 _CameraRange;  // Distances of the near and far planes.
uniform vec4 _TargetSize;   // Width and height in pixels, then their inverses.
uniform float _Time;        // Game time in seconds.

vec4 ToClip(vec3 world) {
    return _ViewProjection * vec4(world, 1.0);
}

// Metres along a perspective camera's axis, from a value of its depth buffer.
float EyeDepth(float depth) {
    return _CameraRange.x * _CameraRange.y / (_CameraRange.y - depth * (_CameraRange.y - _CameraRange.x));
}
