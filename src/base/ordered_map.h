#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vq {

/// A map that keeps its entries in the order in which they were added. Look-ups walk it, so it suits the tens or
/// hundreds of entries of a record; adding or removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The key's value, or null.
    const Value* Find(const auto& key) const {
        for (const value_type& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    Value ValueOr(const auto& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// The key's value, added at the end with its default when absent.
    Value& operator[](const auto& key) {
        if (Value* value = Find(key)) return *value;
        return Append(Key(key));
    }
    /// Adds a key that the caller knows to be absent.
    Value& Append(Key key) { return entries_.emplace_back(std::move(key), Value()).second; }

    bool Remove(const auto& key) {
        return std::erase_if(entries_, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

template <class Value>
using TextMap = OrderedMap<std::string, Value>;

}  // namespace vq
