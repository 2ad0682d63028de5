/*
 * Keeps named values in a list that is searched linearly. Setters that store go through Slot,
 * which reuses the entry of the same name, so a name occurs once and a new value may change its
 * kind.
 */
#include "engine/render/property_block.h"

namespace vq {

void PropertyBlock::Set(PropertyId id, std::span<const Vec4> values) {
    PropertyValue& slot = Slot(id);
    auto* array = std::get_if<std::vector<Vec4>>(&slot);
    // An array that is already there keeps its memory, so refilling it with as many values
    // allocates nothing.
    if (!array) array = &slot.emplace<std::vector<Vec4>>();
    array->assign(values.begin(), values.end());
}

void PropertyBlock::Set(PropertyId id, std::shared_ptr<Texture> texture) {
    if (!texture) return Remove(id);
    Slot(id) = std::move(texture);
}

void PropertyBlock::Set(PropertyId id, std::shared_ptr<GpuBuffer> buffer) {
    if (!buffer) return Remove(id);
    Slot(id) = std::move(buffer);
}

void PropertyBlock::SetKeyword(PropertyId id, bool on) {
    // Presence alone counts, so a stored 0 would still be on.
    if (!on) return Remove(id);
    Set(id, 1);
}

void PropertyBlock::Remove(PropertyId id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    for (const Entry& entry : entries_)
        if (entry.id == id) return &entry.value;
    return nullptr;
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    // get_if accepts null, which covers an absent name. A property set as an int is another kind
    // and reads as 0 here.
    const auto* vector = std::get_if<Vec4>(Find(id));
    return vector ? *vector : Vec4(0);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(Find(id));
    return texture ? *texture : nullptr;
}

PropertyValue& PropertyBlock::Slot(PropertyId id) {
    for (Entry& entry : entries_)
        if (entry.id == id) return entry.value;
    // The 0 is a placeholder for the caller to overwrite. Adding an entry may move the others, so
    // the reference must not be kept.
    return entries_.emplace_back(Entry{id, 0}).value;
}

const PropertyValue* FindProperty(PropertyChain chain, PropertyId id) {
    // The first block that has the name wins, whatever the kind of its value.
    for (const PropertyBlock* block : chain)
        if (const PropertyValue* value = block ? block->Find(id) : nullptr) return value;
    return nullptr;
}

PropertyBlock& ShaderGlobals() {
    static PropertyBlock globals;
    return globals;
}

}  // namespace vq
