#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/for_each.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "base/reader.h"
#include "base/standard_types.h"
#include "base/type.h"

/// Names a type's fields, once. From the list come its JSON form, its loading from content and its copy.
///
///     struct Price : Offer {
///         std::string Code;
///         std::optional<int> Amount;
///         RECORD(Price, Code, (Amount, "amount"));
///     };
///
/// A member's name is its key, less a private member's trailing underscore; `(member, "key")` gives it another. The
/// fields of the nearest base that has a list come first. The macro goes in the public part of the class, and its
/// list costs compile time only in the files that read or write the type.
#define RECORD(Class, ...)                                                                     \
    template <class Asker>                                                                     \
    requires(!std::is_same_v<Asker, Class>) friend Class* DescribedBase(Class* self, Asker*) { \
        return self;                                                                           \
    }                                                                                          \
    template <class Self>                                                                      \
    static constexpr auto FieldList() {                                                        \
        return std::to_array<::vq::Field>({VQ_FOR_EACH(VQ_FIELD, __VA_ARGS__)::vq::Field{}});  \
    }                                                                                          \
    static constexpr std::string_view kRecordName = #Class;                                    \
    using DescribedClass = Class

#define VQ_FIELD(field) VQ_IF_PARENTHESISED(field, VQ_RENAMED_FIELD, VQ_PLAIN_FIELD)(field),
#define VQ_PLAIN_FIELD(member) VQ_KEYED_FIELD(member, ::vq::KeyOfMember(#member))
#define VQ_RENAMED_FIELD(pair) VQ_KEYED_FIELD pair
#define VQ_KEYED_FIELD(member, key)                                        \
    ::vq::Field {                                                          \
        key, offsetof(Self, member), &::vq::TypeOf<decltype(Self::member)> \
    }

namespace vq {

constexpr std::string_view KeyOfMember(std::string_view member) {
    return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

/// Each `RECORD` adds an overload that all but its own class can call, so overloading picks the nearest base.
void* DescribedBase(const void*, const void*);

template <class T>
concept Described = requires {
    typename T::DescribedClass;
};

template <Described T>
struct Describe<T> {
    using Listed = typename T::DescribedClass;
    using Base = std::remove_pointer_t<decltype(DescribedBase(std::declval<T*>(), std::declval<T*>()))>;

    static constexpr Type Get() {
        Type type;
        type.record.name = T::kRecordName;
        if constexpr (std::is_same_v<Listed, T>) type.record.fields = {kFields.data(), kFields.size() - 1};
        if constexpr (!std::is_void_v<Base>) {
            type.record.base = &TypeOf<Base>;
            type.record.toBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
        }
        return type;
    }

    /// Ends in an empty entry, since a list may have no others.
    static constexpr auto kFields = Listed::template FieldList<Listed>();
};

/// Calls `visit(field, address)` for each field of a record, those of its bases first.
template <class Visit>
void ForEachField(const Type& type, void* record, Visit&& visit) {
    if (type.record.base) ForEachField(type.record.base(), type.record.toBase(record), visit);
    for (const Field& field : type.record.fields) visit(field, static_cast<char*>(record) + field.offset);
}

/// Absent optionals are left out, and enumerations become their integers.
Json WriteValue(const Type& type, const void* value);

template <class T>
Json ToJson(const T& value) {
    return WriteValue(TypeOf<T>(), &value);
}

/// Missing fields keep their defaults and unknown ones are ignored. Throws `InputError` for a value of the wrong type.
template <class T>
T FromJson(const Json& source) {
    T value{};
    Reader(Reader::Rules::Lenient).Read(value, source);
    return value;
}

/// As `FromJson`, for what people write by hand: an unknown field is an error too.
template <class T>
T FromContent(const Json& source) {
    T value{};
    Reader(Reader::Rules::Strict).Read(value, source);
    return value;
}

}  // namespace vq
