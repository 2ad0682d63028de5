#pragma once

#include <memory>

#include "base/type.h"

namespace vq {

/// A part of a record that its copies share. It travels as the value itself, and is left out when null.
template <class T>
struct Shared : std::shared_ptr<T> {
    Shared() = default;
    Shared(T value) : std::shared_ptr<T>(std::make_shared<T>(std::move(value))) {}
};

template <class T>
struct Describe<Shared<T>> {
    using Self = Shared<T>;
    static constexpr Type Get() {
        return {.container = {
                    .kind = Type::Container::Kind::Optional,
                    .element = &TypeOf<T>,
                    .size = [](const void* c) -> size_t { return static_cast<const Self*>(c)->get() != nullptr; },
                    .at = [](void* c, size_t) -> void* { return static_cast<Self*>(c)->get(); },
                    .clear = [](void* c) { static_cast<Self*>(c)->reset(); },
                    .add = [](void* c, std::string_view) -> void* { return (*static_cast<Self*>(c) = T()).get(); }}};
    }
};

}  // namespace vq
