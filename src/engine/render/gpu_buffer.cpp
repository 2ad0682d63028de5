/*
 * Stores an array of records in one OpenGL buffer and moves bytes in and out of it through the two
 * copy targets, so the bindings that draws use stay as they were. An append buffer has a 16-byte
 * header before its records, and `headerSize_` shifts record offsets past it.
 */
#include "engine/render/gpu_buffer.h"

#include <epoxy/gl.h>

#include <cstring>
#include <stdexcept>

namespace vq {
namespace {

/// Padded to the largest alignment that a record can have.
struct alignas(16) AppendHeader {
    uint32_t counter;
    uint32_t capacity;
};

}  // namespace

GpuBuffer::GpuBuffer(int count, int stride, Kind kind)
    : count_(count), stride_(stride), headerSize_(kind == Kind::Append ? sizeof(AppendHeader) : 0) {
    const std::vector<std::byte> zeros(headerSize_ + RecordsSize());
    glBindBuffer(GL_COPY_WRITE_BUFFER, Id());
    glBufferData(GL_COPY_WRITE_BUFFER, zeros.size(), zeros.data(), GL_DYNAMIC_COPY);
    // The zero fill leaves the capacity at 0 too, so the header has to be written before a shader
    // appends.
    if (kind == Kind::Append) ResetCounter();
}

std::shared_ptr<GpuBuffer> GpuBuffer::ArgumentsFor(Submesh submesh, int instanceCount) {
    return From(
        std::vector{DrawArguments{submesh.indexCount, static_cast<uint32_t>(instanceCount), submesh.firstIndex}});
}

void GpuBuffer::ResetCounter() {
    if (headerSize_ == 0) throw std::logic_error("only an append buffer has a counter");
    const AppendHeader header{0, static_cast<uint32_t>(count_)};
    glBindBuffer(GL_COPY_WRITE_BUFFER, Id());
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, sizeof header, &header);
}

void GpuBuffer::CopyCounterTo(GpuBuffer& arguments) const {
    glBindBuffer(GL_COPY_READ_BUFFER, Id());
    glBindBuffer(GL_COPY_WRITE_BUFFER, arguments.Id());
    // Four bytes go from offset 0 of the header to offset 4 of the arguments; the other arguments
    // keep their values.
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, offsetof(AppendHeader, counter),
                        offsetof(DrawArguments, instanceCount), sizeof(uint32_t));
}

void GpuBuffer::WriteBytes(std::span<const std::byte> bytes, int first) {
    const size_t offset = static_cast<size_t>(first) * stride_;
    // With 10 records of 16 bytes, 32 bytes at index 8 end at 160 and fit; at index 9 they throw.
    if (first < 0 || offset + bytes.size() > RecordsSize()) throw std::out_of_range("writing past a GPU buffer's end");
    glBindBuffer(GL_COPY_WRITE_BUFFER, Id());
    glBufferSubData(GL_COPY_WRITE_BUFFER, headerSize_ + offset, bytes.size(), bytes.data());
}

void GpuBuffer::ReadBytes(std::span<std::byte> bytes) const {
    // OpenGL refuses to map a range of length zero.
    if (bytes.empty()) return;
    glBindBuffer(GL_COPY_READ_BUFFER, Id());
    std::memcpy(bytes.data(), glMapBufferRange(GL_COPY_READ_BUFFER, headerSize_, bytes.size(), GL_MAP_READ_BIT),
                bytes.size());
    glUnmapBuffer(GL_COPY_READ_BUFFER);
}

}  // namespace vq
