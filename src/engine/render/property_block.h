#pragma once

#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "base/name_id.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vq {

class GpuBuffer;
class Texture;

/// The name of a uniform, texture or storage block.
using PropertyId = NameId;

/// Floats, vectors and colours are all kept as `Vec4`; a uniform takes as many components as it has.
using PropertyValue =
    std::variant<Vec4, int, Mat4, std::vector<Vec4>, std::shared_ptr<Texture>, std::shared_ptr<GpuBuffer>>;

/// Named values for shaders. Names that a shader does not know are ignored, and changing a value allocates nothing.
class PropertyBlock {
public:
    void Set(PropertyId id, int value) { Slot(id) = value; }
    void Set(PropertyId id, float value) { Slot(id) = Vec4(value, 0, 0, 0); }
    void Set(PropertyId id, const Vec2& value) { Slot(id) = Vec4(value, 0, 0); }
    void Set(PropertyId id, const Vec3& value) { Slot(id) = Vec4(value, 0); }
    void Set(PropertyId id, const Vec4& value) { Slot(id) = value; }
    void Set(PropertyId id, const Color& value) { Slot(id) = value.Rgba(); }
    void Set(PropertyId id, const Mat4& value) { Slot(id) = value; }
    void Set(PropertyId id, std::span<const Vec4> values);
    /// Null removes the property.
    void Set(PropertyId id, std::shared_ptr<Texture> texture);
    void Set(PropertyId id, std::shared_ptr<GpuBuffer> buffer);
    /// A keyword is a property that only has to be present: it selects a shader's variant.
    void SetKeyword(PropertyId id, bool on);

    void Remove(PropertyId id);
    void RemoveAll() { entries_.clear(); }

    bool Empty() const { return entries_.empty(); }
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    const PropertyValue* Find(PropertyId id) const;

    /// Zero or null where the property is absent or of another kind.
    Vec4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const { return Color::From(GetVector(id)); }
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

private:
    struct Entry {
        PropertyId id;
        PropertyValue value;
    };

    PropertyValue& Slot(PropertyId id);

    std::vector<Entry> entries_;
};

/// Blocks searched in order, the most specific first. Null entries are skipped.
using PropertyChain = std::span<const PropertyBlock* const>;

const PropertyValue* FindProperty(PropertyChain chain, PropertyId id);

/// The values that every shader and kernel sees unless it is given its own.
PropertyBlock& ShaderGlobals();

}  // namespace vq
