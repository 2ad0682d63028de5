#pragma once

#include "services/realtime/network_view.h"

namespace vq {

/// A vector in whole units of 1/divisor, for the state stream. `Pack` truncates toward zero.
template <class Component, size_t N>
struct PackedVector {
    std::array<Component, N> values{};

    void Pack(const glm::vec<N, float>& vector, float divisor) {
        for (size_t i = 0; i < N; ++i) values[i] = Component(int32_t(vector[int(i)] * divisor));
    }
    glm::vec<N, float> Unpack(float divisor) const {
        glm::vec<N, float> vector;
        for (size_t i = 0; i < N; ++i) vector[int(i)] = float(values[i]) / divisor;
        return vector;
    }
    /// A byte travels as its bits, so that −30 is sent as 226.
    void Send(StateStream& stream) const {
        for (const Component value : values) {
            if constexpr (std::is_same_v<Component, int8_t>)
                stream.Send(uint8_t(value));
            else
                stream.Send(value);
        }
    }
    void Receive(StateStream& stream) {
        for (Component& value : values) {
            if constexpr (std::is_same_v<Component, int8_t>)
                value = int8_t(stream.Receive<uint8_t>());
            else
                value = stream.Receive<Component>();
        }
    }
};

using IntVector3 = PackedVector<int32_t, 3>;
using ShortVector3 = PackedVector<int16_t, 3>;
using ShortVector2 = PackedVector<int16_t, 2>;
using ByteVector3 = PackedVector<int8_t, 3>;

}  // namespace vq
