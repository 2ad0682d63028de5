#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/mesh_data.h"

namespace vq {

/// The record from which an indirect draw takes its counts.
struct DrawArguments {
    uint32_t indexCount = 0;
    uint32_t instanceCount = 0;
    uint32_t firstIndex = 0;
    uint32_t baseVertex = 0;
    uint32_t firstInstance = 0;
};

/// An array of records on the GPU, which shaders see as a storage block of the name that it is set under.
///
/// std430 pads `vec3` to 16 bytes, so a shader declares a packed record as scalars.
class GpuBuffer {
public:
    /// An append buffer has a counter and its capacity before the records; see `include/append_buffer.glsl`.
    enum class Kind { Plain, Append };

    /// `count` records of `stride` bytes, all zero.
    GpuBuffer(int count, int stride, Kind kind = Kind::Plain);

    template <class Record>
    static std::shared_ptr<GpuBuffer> From(const std::vector<Record>& records) {
        auto buffer = std::make_shared<GpuBuffer>(static_cast<int>(records.size()), static_cast<int>(sizeof(Record)));
        buffer->Write(std::span(records));
        return buffer;
    }

    /// The arguments that draw `instanceCount` copies of a submesh.
    static std::shared_ptr<GpuBuffer> ArgumentsFor(Submesh submesh, int instanceCount);

    int Count() const { return count_; }
    int Stride() const { return stride_; }

    /// Overwrites the records from index `first` on.
    template <class Record>
    void Write(std::span<Record> records, int first = 0) {
        WriteBytes(std::as_bytes(records), first);
    }

    /// Waits for the GPU and fetches everything: for tests, never for a frame.
    template <class Record>
    std::vector<Record> Read() const {
        std::vector<Record> records(RecordsSize() / sizeof(Record));
        ReadBytes(std::as_writable_bytes(std::span(records)));
        return records;
    }

    /// Empties an append buffer.
    void ResetCounter();
    /// Makes an append buffer's counter the instance count of `arguments`, without the CPU seeing it.
    void CopyCounterTo(GpuBuffer& arguments) const;

    unsigned Id() const { return buffer_.Id(); }

private:
    size_t RecordsSize() const { return static_cast<size_t>(count_) * stride_; }
    void WriteBytes(std::span<const std::byte> bytes, int first);
    void ReadBytes(std::span<std::byte> bytes) const;

    int count_;
    int stride_;
    size_t headerSize_;
    mutable GlObject buffer_{GlObject::Kind::Buffer};
};

}  // namespace vq
