/*
 * Describes member functions as `Operation` records that can be called by name with a type-erased
 * argument. `OPERATIONS` lists the functions, `MakeOperation` picks an overload by their
 * parameters, and `StoredArgument` converts between the stored value and the parameter.
 * `CallOperation` then makes the call and starts a returned routine.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "base/fields.h"
#include "base/ref.h"

/// Names the member functions that content can bind to events and `SceneObject::Send` can reach. Each takes no
/// argument or one, is not overloaded, and may be static. One that returns a `Routine` is started.
#define OPERATIONS(...)                                                                  \
    template <class Self>                                                                \
    static constexpr auto OperationList() {                                              \
        return std::to_array<::vq::Operation>({VQ_FOR_EACH(VQ_OPERATION, __VA_ARGS__)}); \
    }                                                                                    \
    static_assert(true)

#define VQ_OPERATION(name) ::vq::MakeOperation<Self, &Self::name>(#name),

namespace vq {

// The declaration is enough here, as the type is only compared until an operation is instantiated.
class Routine;

struct Operation {
    std::string_view name;
    /// `argument` points at a value of `argumentType`.
    void (*invoke)(Tracked& target, const void* argument) = nullptr;
    TypeGetter argumentType = nullptr;  ///< Null when it takes none.
    // Makes a default value of `argumentType`, which a caller can fill and pass to `invoke`. Null
    // when it takes none.
    std::shared_ptr<void> (*makeArgument)() = nullptr;
};

/// How an argument is kept: pointers and references to objects and components become `Ref`s.
template <class T>
struct StoredArgument {
    using Value = std::remove_cvref_t<T>;
    // Serves plain values and const references: a `const std::string&` parameter is kept as a
    // `std::string`.
    static const Value& Store(const Value& value) { return value; }
    static const Value& Pass(const Value& value) { return value; }
};
template <class T>
struct StoredArgument<T*> {
    using Value = Ref<T>;
    static Value Store(T* value) { return value; }
    static T* Pass(const Value& value) { return value; }
};
template <class T>
requires(!std::is_const_v<T>) struct StoredArgument<T&> {
    using Value = Ref<T>;
    static Value Store(T& value) { return &value; }
    // Needs a `Ref` that is set, since a reference parameter cannot stand for null.
    static T& Pass(const Value& value) { return *value; }
};

template <class Self, auto Function, class... Arguments>
void CallOperation(Tracked& target, Arguments&&... arguments) {
    // The cast is unchecked, so `target` must really be a `Self`.
    auto& self = static_cast<Self&>(target);
    const auto call = [&] {
        // A static function is called without `self`.
        if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
            return (self.*Function)(arguments...);
        } else {
            return Function(arguments...);
        }
    };
    if constexpr (std::is_same_v<decltype(call()), Routine>) {
        // Compiled only for functions that return a `Routine`, so other classes need no
        // `StartRoutine`.
        self.StartRoutine(call());
    } else {
        call();
    }
}

template <class... Parameters>
struct ParameterList {};
// These overloads have no bodies, because they serve only inside `decltype` to deduce the
// parameters. This one matches static functions.
template <class Result, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Class::*)(Parameters...) const);

template <class Self, auto Function>
constexpr Operation MakeOperation(std::string_view name, ParameterList<>) {
    return {name, [](Tracked& target, const void*) { CallOperation<Self, Function>(target); }};
}

template <class Self, auto Function, class Parameter>
constexpr Operation MakeOperation(std::string_view name, ParameterList<Parameter>) {
    using Stored = StoredArgument<Parameter>;
    using Value = typename Stored::Value;
    // The lambdas capture nothing, so they convert to the plain function pointers of `Operation`.
    // `argument` must point at exactly a `Value`: for an `Enemy*` parameter that is a
    // `Ref<Enemy>`, not an `Enemy`.
    return {name,
            [](Tracked& target, const void* argument) {
                CallOperation<Self, Function>(target, Stored::Pass(*static_cast<const Value*>(argument)));
            },
            &TypeOf<Value>, []() -> std::shared_ptr<void> { return std::make_shared<Value>(); }};
}

template <class Self, auto Function>
constexpr Operation MakeOperation(std::string_view name) {
    // Two or more parameters match no overload and fail to compile.
    return MakeOperation<Self, Function>(name, decltype(ParametersOf(Function))());
}

// Passes `T` as `Self`, so the member names are looked up when the list is used and not inside the
// unfinished class.
template <class T>
inline constexpr auto kOperationsOf = T::template OperationList<T>();

}  // namespace vq
