/*
 * Turns a value of any described type into JSON by walking its `Type` at run time. `WriteValue`
 * looks first for a leaf writer, then for a container, and takes what is left for a record;
 * containers and records call it again for their parts.
 */
#include "base/fields.h"

#include "base/error.h"

namespace vq {
namespace {

using Kind = Type::Container::Kind;

Json WriteContainer(const Type::Container& type, void* container) {
    const size_t size = type.size(container);
    const auto element = [&](size_t i) { return WriteValue(type.element(), type.at(container, i)); };
    if (type.kind == Kind::Optional) return size ? element(0) : Json();
    if (type.kind == Kind::List) {
        Json::List list;
        list.reserve(size);
        for (size_t i = 0; i < size; ++i) list.push_back(element(i));
        return list;
    }
    Json::Map map;
    for (size_t i = 0; i < size; ++i) map.Append(type.keyAt(container, i)) = element(i);
    return map;
}

}  // namespace

Json WriteValue(const Type& type, const void* value) {
    if (type.leaf.read) {
        VQ_ASSERT(type.leaf.write && "only content can hold a value of this type");
        return type.leaf.write(value);
    }
    // The accessors serve reading too, and so take what they could change. Nothing is changed here.
    void* unchanged = const_cast<void*>(value);
    if (type.container.element) return WriteContainer(type.container, unchanged);
    Json::Map map;
    ForEachField(type, unchanged, [&](const Field& field, void* member) {
        // A null is dropped from a record only; inside a list it stays, so that later elements
        // keep their places.
        if (Json written = WriteValue(field.type(), member); !written.IsNull()) map[field.key] = std::move(written);
    });
    return map;
}

}  // namespace vq
