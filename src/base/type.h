#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vq {

class Json;
class Reader;
class Redirection;
struct Type;

/// Types are reached through functions, so that a record can hold a list of itself.
using TypeGetter = const Type& (*)();

struct Field {
    std::string_view key;
    size_t offset;
    TypeGetter type;
};

/// What reading, writing and copying need to know of a C++ type. Exactly one of its three shapes is filled in.
struct Type {
    /// A value that is read and written as a whole. What it does not support is null.
    struct Leaf {
        void (*read)(void* value, const Json& source, Reader& reader) = nullptr;
        Json (*write)(const void* value) = nullptr;
        /// Points the references that the value holds into a copied tree.
        void (*redirect)(void* value, const Redirection& redirection) = nullptr;
    };

    struct Container {
        enum class Kind { Optional, List, Map };
        Kind kind = Kind::List;
        TypeGetter element = nullptr;
        size_t (*size)(const void* container) = nullptr;
        void* (*at)(void* container, size_t index) = nullptr;
        std::string (*keyAt)(const void* map, size_t index) = nullptr;
        void (*clear)(void* container) = nullptr;
        /// Adds a default element. Null comes back for a key that is not of the map's key type.
        void* (*add)(void* container, std::string_view key) = nullptr;
    };

    struct Record {
        std::string_view name;
        std::span<const Field> fields;  ///< Its own, without the base's.
        TypeGetter base = nullptr;
        void* (*toBase)(void* record) = nullptr;
    };

    Leaf leaf;
    Container container;
    Record record;
    /// Copy assignment; null for a type that has none, such as a component.
    void (*assign)(void* to, const void* from) = nullptr;
};

/// Specialised for each family of types with `static constexpr Type Get()`.
template <class T>
struct Describe;

template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
const Type& TypeOf() {
    static constexpr Type kType = [] {
        Type type = Describe<T>::Get();
        if constexpr (std::is_copy_assignable_v<T>) type.assign = &Assign<T>;
        return type;
    }();
    return kType;
}

/// Makes a leaf from plain functions `void Read(T&, const Json&, Reader&)` and, optionally, `Json Write(const T&)`:
///
///     template <> struct Describe<Color> : DescribeLeaf<Color, ReadColor, WriteColor> {};
template <class T, void (*Read)(T&, const Json&, Reader&), auto Write = nullptr>
struct DescribeLeaf {
    static constexpr Type Get() {
        Type type;
        type.leaf.read = [](void* value, const Json& source, Reader& reader) {
            Read(*static_cast<T*>(value), source, reader);
        };
        if constexpr (!std::is_null_pointer_v<decltype(Write)>) {
            type.leaf.write = [](const void* value) { return Write(*static_cast<const T*>(value)); };
        }
        return type;
    }
};

}  // namespace vq
