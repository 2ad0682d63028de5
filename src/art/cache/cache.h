#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/json.h"

namespace vq::art {

/// A vector of plain values that the cache may fill or store.
class CachedArray {
public:
    template <class T>
    requires std::is_trivially_copyable_v<T> CachedArray(std::vector<T>& values)
        : bytes_([&values] { return std::as_writable_bytes(std::span(values)); }),
          resize_([&values](size_t bytes) { values.resize(bytes / sizeof(T)); }) {}

    std::span<std::byte> Bytes() const { return bytes_(); }
    void Resize(size_t bytes) const { resize_(bytes); }

private:
    std::function<std::span<std::byte>()> bytes_;
    std::function<void(size_t)> resize_;
};

/// Fills `arrays` as an earlier run left them for the same `name`, `parameters` and generator code. Failing that, it
/// calls `make` to fill them and stores the result. A damaged or unwritable cache costs only time.
///
///     LoadOrMake("land", ToJson(plan), {heights, colors}, [&] { ... });
void LoadOrMake(std::string_view name, const Json& parameters, std::initializer_list<CachedArray> arrays,
                const std::function<void()>& make, const Path& folder = CacheFolder());

}  // namespace vq::art
