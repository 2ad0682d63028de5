#pragma once

#include <functional>
#include <span>

#include "engine/render/mesh_data.h"

namespace vq::art {

/// A sheet of `columns` by `rows` cells over `pointAt(uv)`, with uv from 0 to 1. Its front is the side from which u
/// runs to the right and v up. Edges that meet are shaded as one surface.
MeshData Surface(int columns, int rows, const std::function<Vec3(Vec2 uv)>& pointAt);

/// Spins a profile of (radius, height) points, listed from the bottom up, about the y axis. Giving a point twice
/// makes a sharp edge there.
MeshData Lathe(std::span<const Vec2> profile, int sides);

/// Sweeps a circle along a path of (x, y, z, radius) points. An end is closed where its radius is zero.
MeshData Tube(std::span<const Vec4> path, int sides);

/// Adds the triangles of an unskinned `part` to `whole`, moved and tinted.
void Append(MeshData& whole, const MeshData& part, const Mat4& placement = Mat4(1), Color tint = kWhite);

/// As `ComputeNormals`, but vertices in the same place share one normal, which hides seams and poles.
void SmoothNormals(MeshData& mesh);

/// Gives each triangle vertices of its own, for the look of a cut stone.
MeshData Faceted(const MeshData& mesh);

}  // namespace vq::art
