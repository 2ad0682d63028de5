/*
 * Writes and reads the basic pieces of relay messages: fixed-size numbers, counts of variable
 * length, texts, tagged values and property maps. PacketWriter appends to its own string and
 * returns itself for chaining. PacketReader moves a view forward over bytes it does not own, so
 * they must outlive it; its reads go through Take, which checks the length. The size limits are
 * enforced only on reading, so a writer can build a message that the reader refuses.
 */
#include "protocol/realtime/packet.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace vq::relay {
namespace {

template <class T>
void Append(std::string& bytes, T value) {
    // The bytes are copied as they lie in memory, so 0x1234 becomes 34 12 only on a little-endian
    // machine. Elsewhere the build stops here instead of sending swapped numbers.
    static_assert(std::endian::native == std::endian::little);
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

template <class T>
T Decode(std::string_view raw) {
    T value;
    // Copying works at whatever alignment the number has inside the message. The caller must pass
    // at least sizeof(T) bytes.
    std::memcpy(&value, raw.data(), sizeof(T));
    return value;
}

}  // namespace

PacketWriter& PacketWriter::U8(uint8_t value) {
    bytes_ += char(value);
    return *this;
}

PacketWriter& PacketWriter::U16(uint16_t value) {
    Append(bytes_, value);
    return *this;
}

PacketWriter& PacketWriter::Count(uint32_t value) {
    // Seven bits per byte, lowest first, with the top bit set while more follow. 300 becomes AC
    // 02; 0 skips the loop and still takes one byte.
    for (; value >= 0x80; value >>= 7) bytes_ += char(0x80 | (value & 0x7f));
    bytes_ += char(value);
    return *this;
}

PacketWriter& PacketWriter::I32(int32_t value) {
    Append(bytes_, value);
    return *this;
}

PacketWriter& PacketWriter::F32(float value) {
    Append(bytes_, value);
    return *this;
}

PacketWriter& PacketWriter::F64(double value) {
    Append(bytes_, value);
    return *this;
}

PacketWriter& PacketWriter::Text(std::string_view text) {
    Count(uint32_t(text.size()));
    bytes_ += text;
    return *this;
}

PacketWriter& PacketWriter::Item(const Value& value) {
    // The tag is the position in Value plus one: int32_t gives 1, std::string gives 7. Value and
    // ValueType must therefore keep the same order.
    U8(uint8_t(value.index() + 1));
    std::visit(
        [this]<class T>(const T& item) {
            // A type without a branch here would compile and write its tag with no content, so a
            // new alternative of Value needs a branch here and a case in PacketReader::Item.
            if constexpr (std::is_same_v<T, int32_t>) I32(item);
            if constexpr (std::is_same_v<T, int16_t>) U16(uint16_t(item));
            if constexpr (std::is_same_v<T, uint8_t>) U8(item);
            if constexpr (std::is_same_v<T, bool>) U8(item);
            if constexpr (std::is_same_v<T, std::vector<int16_t>>) {
                Count(uint32_t(item.size()));
                for (const int16_t number : item) U16(uint16_t(number));
            }
            if constexpr (std::is_same_v<T, Vector3>) F32(item[0]).F32(item[1]).F32(item[2]);
            if constexpr (std::is_same_v<T, std::string>) Text(item);
        },
        value);
    return *this;
}

PacketWriter& PacketWriter::Items(const std::vector<Value>& values) {
    Count(uint32_t(values.size()));
    for (const Value& value : values) Item(value);
    return *this;
}

PacketWriter& PacketWriter::Props(const Properties& properties) {
    Count(uint32_t(properties.size()));
    // The map yields its keys sorted, so the order of insertion does not show in the bytes.
    for (const auto& [key, value] : properties) Text(key).Item(value);
    return *this;
}

std::string_view PacketReader::Take(size_t count) {
    // Checked before the view moves, so a failed read consumes nothing of the piece it asked for.
    if (count > rest_.size()) throw Malformed("the message ends too soon");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

uint8_t PacketReader::U8() {
    return uint8_t(Take(1)[0]);
}

uint16_t PacketReader::U16() {
    return Decode<uint16_t>(Take(2));
}

uint32_t PacketReader::Count() {
    uint32_t value = 0;
    // Shifts 0 to 28 allow five bytes, enough for 32 bits; a fifth byte that still announces
    // another ends in the throw. AC 02 gives 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t byte = U8();
        value |= uint32_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return value;
    }
    throw Malformed("a count runs on too long");
}

int32_t PacketReader::I32() {
    return Decode<int32_t>(Take(4));
}

float PacketReader::F32() {
    return Decode<float>(Take(4));
}

double PacketReader::F64() {
    return Decode<double>(Take(8));
}

float PacketReader::Finite() {
    const float value = F32();
    if (!std::isfinite(value)) throw Malformed("a number is not finite");
    return value;
}

std::string PacketReader::Text() {
    const uint32_t length = Count();
    // The limit counts bytes, not characters: 256 passes, 257 throws.
    if (length > kMaxText) throw Malformed("a text is too long");
    return std::string(Take(length));
}

Value PacketReader::Item() {
    // The tag may be any byte; one outside 1 to 7, such as 0 or 8, matches no case and reaches the
    // throw at the end.
    switch (ValueType(U8())) {
        case ValueType::Int32: return I32();
        // The sign survives the unsigned trip: -2 travels as 0xFFFE and is converted back to -2.
        case ValueType::Int16: return int16_t(U16());
        case ValueType::Byte: return U8();
        case ValueType::Bool: {
            const uint8_t flag = U8();
            if (flag > 1) throw Malformed("a flag is neither 0 nor 1");
            return flag == 1;
        }
        case ValueType::Int16Array: {
            const uint32_t count = Count();
            // Must come before the vector is sized, or the message's own count would decide how
            // much memory is allocated.
            if (count > kMaxItems) throw Malformed("an array is too long");
            std::vector<int16_t> numbers(count);
            for (int16_t& number : numbers) number = int16_t(U16());
            return numbers;
        }
        case ValueType::Vector: {
            // These initializers run from left to right, which keeps the order x, y, z of the
            // wire.
            const float x = Finite(), y = Finite(), z = Finite();
            return Vector3{x, y, z};
        }
        case ValueType::Text: return Text();
    }
    throw Malformed("a value has an unknown type");
}

std::vector<Value> PacketReader::Items() {
    const uint32_t count = Count();
    if (count > kMaxItems) throw Malformed("too many values");
    std::vector<Value> values;
    values.reserve(count);
    for (uint32_t i = 0; i < count; ++i) values.push_back(Item());
    return values;
}

Properties PacketReader::Props() {
    const uint32_t count = Count();
    if (count > kMaxItems) throw Malformed("too many properties");
    Properties properties;
    for (uint32_t i = 0; i < count; ++i) {
        // The key is read in its own statement because the order in which function arguments are
        // evaluated is not fixed, and the key comes first on the wire. If a key occurs twice, the
        // later value wins.
        std::string key = Text();
        properties.insert_or_assign(std::move(key), Item());
    }
    return properties;
}

void PacketReader::End() const {
    // Meant for after the last field: the other reads notice a message that is too short, but not
    // one that is too long.
    if (!rest_.empty()) throw Malformed("the message has bytes left over");
}

}  // namespace vq::relay
