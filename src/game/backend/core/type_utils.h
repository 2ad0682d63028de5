#pragma once

#include "base/fields.h"

/// Tells the kinds of field that the texts of custom data can describe. A field's type is `Field::type()`.
namespace vq::TypeUtils {

template <class T>
bool Is(const Type& type) {
    return &type == &TypeOf<T>();
}

inline bool IsFloat(const Type& type) {
    return Is<float>(type);
}

inline bool IsInt(const Type& type) {
    return Is<int32_t>(type);
}

inline bool IsSupportedList(const Type& type) {
    return Is<std::vector<std::string>>(type) || Is<std::vector<int32_t>>(type) || Is<std::vector<float>>(type);
}

}  // namespace vq::TypeUtils
