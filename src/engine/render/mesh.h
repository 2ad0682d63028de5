#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/render/gl_object.h"
#include "engine/render/mesh_data.h"

namespace vq {

/// Geometry that can be drawn. It reaches the GPU when first drawn, so making one needs no GL context.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : data_(std::move(data)) {}

    const MeshData& Data() const { return data_; }
    /// The data, to be changed before the next draw. Call it anew for each change.
    MeshData& Edit();

    /// The box around the positions.
    const Bounds& LocalBounds() const;

    /// Makes this the current vertex array, uploading what has changed.
    void Bind() const;

private:
    void Upload() const;

    MeshData data_;
    mutable std::optional<Bounds> bounds_;
    mutable bool uploaded_ = false;
    mutable GlObject vertexArray_{GlObject::Kind::VertexArray};
    mutable GlObject vertices_{GlObject::Kind::Buffer};
    mutable GlObject indices_{GlObject::Kind::Buffer};
};

}  // namespace vq
