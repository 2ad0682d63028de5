/*
 * Keeps two tables for the whole process, which map the names used in content to component types
 * and asset kinds. The keys are views and component types are held by pointer, so what is passed
 * to `Add` must outlive the tables.
 */
#include "engine/content/registry.h"

#include "base/error.h"

namespace vq {
namespace {

std::unordered_map<std::string_view, const ComponentType*> componentTypes;
std::unordered_map<std::string_view, AssetKind> assetKinds;

}  // namespace

void Registry::Add(const ComponentType& type) {
    // `emplace` leaves an existing entry as it is, so adding the same type twice changes nothing,
    // while another type under that name has another address and trips the assertion.
    const ComponentType* known = componentTypes.emplace(type.Name(), &type).first->second;
    VQ_ASSERT(known == &type && "two component types have one name");
}

void Registry::Add(std::string_view name, AssetKind kind) {
    const AssetKind& known = assetKinds.emplace(name, kind).first->second;
    VQ_ASSERT(known.make == kind.make && "two asset kinds have one name");
}

const ComponentType* Registry::FindComponentType(std::string_view name) {
    const auto found = componentTypes.find(name);
    return found == componentTypes.end() ? nullptr : found->second;
}

const AssetKind* Registry::FindAssetKind(std::string_view name) {
    const auto found = assetKinds.find(name);
    return found == assetKinds.end() ? nullptr : &found->second;
}

}  // namespace vq
