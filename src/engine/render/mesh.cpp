/*
 * Keeps geometry in main memory and copies it to GL buffers when it is bound after a change. Edit
 * drops the cached box and marks the copy stale, and LocalBounds and Bind renew them on demand.
 * The marking happens when Edit is called, not when the data is written, so writes through a
 * reference kept past a draw go unnoticed.
 */
#include "engine/render/mesh.h"

#include <epoxy/gl.h>

#include <span>
#include <stdexcept>

#include "engine/render/vertex_layout.h"

namespace vq {
namespace {

/// One vertex array of a mesh. They lie one after another in the buffer, so that uploading converts nothing.
struct Stream {
    template <class T>
    Stream(VertexAttribute attribute, const std::vector<T>& values, int components, GLenum type = GL_FLOAT)
        : attribute(attribute),
          bytes(std::as_bytes(std::span(values))),
          count(values.size()),
          components(components),
          type(type) {}

    VertexAttribute attribute;
    std::span<const std::byte> bytes;
    size_t count;
    int components;
    GLenum type;
};

}  // namespace

MeshData& Mesh::Edit() {
    bounds_.reset();
    uploaded_ = false;
    return data_;
}

const Bounds& Mesh::LocalBounds() const {
    if (!bounds_) bounds_ = data_.ComputeBounds();
    return *bounds_;
}

void Mesh::Bind() const {
    glBindVertexArray(vertexArray_.Id());
    // The vertex array has to be bound before this, since it records the attribute pointers and
    // the index buffer.
    if (!uploaded_) Upload();
}

void Mesh::Upload() const {
    const Stream streams[] = {
        {kPositionAttribute, data_.positions, 3},
        {kNormalAttribute, data_.normals, 3},
        {kColorAttribute, data_.colors, 4},
        {kUvAttribute, data_.uvs, 2},
        {kExtraAttribute, data_.extras, 4},
        {kBoneIndicesAttribute, data_.boneIndices, 4, GL_UNSIGNED_BYTE},
        {kBoneWeightsAttribute, data_.boneWeights, 4},
    };
    size_t size = 0;
    for (const Stream& stream : streams) {
        // Checked before any buffer is filled, so a mesh that fails stays marked for upload.
        if (stream.count != 0 && stream.count != data_.positions.size())
            throw std::logic_error("a mesh's vertex arrays differ in length");
        size += stream.bytes.size();
    }

    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_STATIC_DRAW);
    size_t offset = 0;
    for (const Stream& stream : streams) {
        // An earlier upload may have enabled this attribute, with an offset that no longer holds.
        if (stream.count == 0) {
            glDisableVertexAttribArray(stream.attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, stream.bytes.size(), stream.bytes.data());
        // A stride of 0 means tightly packed. Four vertices with only positions and uvs have the
        // positions at 0 and the uvs at 48. Bone indices are not normalised: a byte of 7 is
        // converted to 7.0.
        glVertexAttribPointer(stream.attribute, stream.components, stream.type, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(stream.attribute);
        offset += stream.bytes.size();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data_.indices).size_bytes(), data_.indices.data(), GL_STATIC_DRAW);
    uploaded_ = true;
}

}  // namespace vq
