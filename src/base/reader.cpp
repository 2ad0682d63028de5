/*
 * Fills C++ values from a parsed tree by walking a type's description and the source side by side.
 * Read picks the leaf, container or record path by which shape the description fills in, and the
 * latter two call Read again for what they hold. In strict mode a record takes its presets first
 * and its own fields afterwards, so the fields given beside a preset win.
 */
#include "base/reader.h"

#include <fmt/format.h>

#include "base/error.h"
#include "base/fields.h"

namespace vq {
namespace {

using Kind = Type::Container::Kind;

// One hook for the whole process, shared by all readers. While it is null, a strict read refuses
// every key that is not a field.
const Json* (*lookUpPreset)(std::string_view, std::string_view, const Json&) = nullptr;

/// A key that is no field must name a preset.
void ReadPresets(Reader& reader, const Type& type, void* record, const Json::Map& source) {
    std::vector<std::string_view> known;
    ForEachField(type, record, [&](const Field& field, void*) { known.push_back(field.key); });
    for (const auto& [key, value] : source) {
        if (std::ranges::find(known, key) != known.end()) continue;
        const Json* preset = lookUpPreset ? lookUpPreset(type.record.name, key, value) : nullptr;
        if (!preset) {
            value.Fail(fmt::format("{} has no field '{}'; it has: {}", type.record.name, key, fmt::join(known, ", ")));
        }
        // The preset goes through the same Read, so it may itself name further presets. When
        // several are given, a later one overwrites what an earlier one set.
        reader.Read(type, record, *preset);
    }
}

}  // namespace

void Reader::SetPresets(const Json* (*lookUp)(std::string_view, std::string_view, const Json&)) {
    lookUpPreset = lookUp;
}

void Reader::Read(const Type& type, void* value, const Json& source) {
    if (type.leaf.read) {
        // Peers write null for an unset text or number.
        if (IsStrict() || !source.IsNull()) type.leaf.read(value, source, *this);
    } else if (type.container.element) {
        ReadContainer(type.container, value, source);
    } else if (!source.IsNull()) {
        ReadRecord(type, value, source);
    }
}

void Reader::ReadContainer(const Type::Container& type, void* container, const Json& source) {
    // Cleared before the null check, so null empties a container, whereas a null record is left as
    // it was.
    type.clear(container);
    if (source.IsNull()) return;
    if (type.kind == Kind::Map) {
        for (const auto& [key, member] : source.AsMap()) {
            void* element = type.add(container, key);
            if (!element) member.Fail("expected a whole number as the key");
            Read(type.element(), element, member);
        }
    } else if (type.kind == Kind::Optional || (IsStrict() && !source.IsList())) {
        // The source itself is the element here, not a list around it. A strict read of 5 into a
        // list of integers gives a list holding just 5.
        Read(type.element(), type.add(container, {}), source);
    } else {
        for (const Json& element : source.AsList()) Read(type.element(), type.add(container, {}), element);
    }
}

void Reader::ReadRecord(const Type& type, void* record, const Json& source) {
    const Json::Map& members = source.AsMap();
    if (IsStrict()) ReadPresets(*this, type, record, members);
    ForEachField(type, record, [&](const Field& field, void* value) {
        const Json* member = members.Find(field.key);
        if (!member) return;
        try {
            Read(field.type(), value, *member);
        } catch (const InputError& error) {
            // Each level adds its own place as the error passes outward, so a fault in field b of
            // B, held by field a of A, ends in "(in B.b) (in A.a)".
            throw InputError("{} (in {}.{})", error.what(), type.record.name, field.key);
        }
    });
}

}  // namespace vq
