#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vq {

/// Tells whether a `Tracked` thing is still there. The default one is never alive.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static inline uint32_t* generations_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// Base of whatever a `Ref` can point at or a callback can be tied to. Main thread only.
class Tracked {
public:
    Tracked() = default;
    /// A copy is a new thing: references to the original stay with the original.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLifetime(); }

    Lifetime GetLifetime() const;
    /// Cuts every reference and tie made so far. Later ones hold again.
    void EndLifetime();

private:
    mutable Lifetime lifetime_;
};

/// A weak pointer that reads as null once its target is destroyed, and otherwise acts as a `T*`.
///
/// `T` is a `Tracked` class, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(target ? TrackedPart(*target).GetLifetime() : Lifetime()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }

    /// Going through an empty reference throws, which ends the callback that did it and not the game.
    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    static const Tracked& TrackedPart(T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target;
        } else {
            return dynamic_cast<const Tracked&>(target);
        }
    }

    T* target_ = nullptr;
    Lifetime lifetime_;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

template <class T>
T& Ref<T>::operator*() const {
    if (!lifetime_.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return *target_;
}

}  // namespace vq
