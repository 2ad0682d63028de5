#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vq::relay {

/// What a value of a call, a property or a state update is, as it travels.
enum class ValueType : uint8_t { Int32 = 1, Int16, Byte, Bool, Int16Array, Vector, Text };

using Vector3 = std::array<float, 3>;
/// In the order of `ValueType`, from 1.
using Value = std::variant<int32_t, int16_t, uint8_t, bool, std::vector<int16_t>, Vector3, std::string>;
/// A player's or a room's custom properties.
using Properties = std::map<std::string, Value, std::less<>>;

/// A message that is cut short, too long or otherwise not what it claims to be.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Builds one message. Integers are little-endian; counts and ids are unsigned LEB128.
class PacketWriter {
public:
    PacketWriter& U8(uint8_t value);
    PacketWriter& U16(uint16_t value);
    PacketWriter& Count(uint32_t value);
    PacketWriter& I32(int32_t value);
    PacketWriter& F32(float value);
    PacketWriter& F64(double value);
    PacketWriter& Text(std::string_view text);
    /// Tagged with its type.
    PacketWriter& Item(const Value& value);
    PacketWriter& Items(const std::vector<Value>& values);
    PacketWriter& Props(const Properties& properties);

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Reads one message, throwing `Malformed` at the first thing that does not fit.
class PacketReader {
public:
    static constexpr size_t kMaxText = 256;
    static constexpr size_t kMaxItems = 64;

    explicit PacketReader(std::string_view bytes) : rest_(bytes) {}

    uint8_t U8();
    uint16_t U16();
    uint32_t Count();
    int32_t I32();
    float F32();
    double F64();
    /// A float that is neither infinite nor NaN.
    float Finite();
    std::string Text();
    Value Item();
    std::vector<Value> Items();
    Properties Props();

    bool AtEnd() const { return rest_.empty(); }
    /// Throws unless the whole message has been read.
    void End() const;

private:
    std::string_view Take(size_t count);

    std::string_view rest_;
};

}  // namespace vq::relay
