/*
 * Turns the calls written in content into bindings of a target and an operation, with a fixed
 * argument where one is given. Each entry is split into path, type and operation, its target is
 * found in the scene, and its argument is checked against what the event passes. Mistakes are
 * reported at the entry that caused them.
 */
#include "engine/content/content_reader.h"

namespace vq {
namespace {

// `SetActive` belongs to the object and not to a component, so it needs an operation of its own.
// Bindings keep its address, so it must outlive them.
constexpr Operation kSetActive = MakeOperation<SceneObject, &SceneObject::SetActive>("SetActive");

// Climbs the base types, so the name of a base also matches components derived from it.
bool IsA(const ComponentType& type, std::string_view name) {
    return type.Name() == name || (type.base && IsA(type.base(), name));
}

Component* ComponentNamed(const SceneObject& object, std::string_view typeName) {
    const std::vector<Component*> all = object.GetComponents<Component>();
    // With several matches on one object, the first in the list is taken.
    const auto found = std::ranges::find_if(all, [&](Component* one) { return IsA(one->GetType(), typeName); });
    return found == all.end() ? nullptr : *found;
}

/// "Type.Operation" on the nearest such component, or "path/Type.Operation".
Bindings::Binding ResolveCall(std::string_view call, const Json& source, const ContentReader& reader) {
    // Splitting at the last slash lets the path have several parts: "a/b/T.Op" gives path "a/b"
    // and member "T.Op". Dots in the path do no harm, as only the member is searched for one.
    const size_t slash = call.rfind('/');
    const bool hasPath = slash != call.npos;
    const std::string_view member = hasPath ? call.substr(slash + 1) : call;
    const size_t dot = member.find('.');
    if (dot == member.npos) source.Fail(fmt::format("'{}' is not of the form [path/]Type.Operation", call));
    const std::string_view typeName = member.substr(0, dot), operationName = member.substr(dot + 1);

    SceneObject* object = &reader.Resolve(hasPath ? call.substr(0, slash) : ".", source);
    // Answered before the component search, which would look for a component type called "Object".
    if (member == "Object.SetActive") return {object, &kSetActive};
    // Without a path, the search may settle on another object that has the component. With a path,
    // only the named object is considered.
    if (!hasPath) object = reader.FindNearest([&](const SceneObject& near) { return ComponentNamed(near, typeName); });
    Component* component = object ? ComponentNamed(*object, typeName) : nullptr;
    if (!component) source.Fail(fmt::format("'{}' finds no {}", call, typeName));
    const Operation* operation = component->GetType().FindOperation(operationName);
    if (!operation) source.Fail(fmt::format("{} has no operation '{}'", typeName, operationName));
    return {component, operation};
}

Bindings::Binding ReadBinding(const Json& source, Reader& reader, TypeGetter passedType) {
    const ContentReader& content = ContentReader::From(reader, source);
    if (source.IsText()) {
        Bindings::Binding binding = ResolveCall(source.AsText(), source, content);
        // An operation without an argument fits any event; one with an argument must take exactly
        // the type that the event passes.
        if (binding.operation->argumentType && binding.operation->argumentType != passedType) {
            source.Fail(fmt::format("the event does not pass what '{0}' takes; write {{{0}: value}}", source.AsText()));
        }
        return binding;
    }
    if (source.AsMap().size() != 1) source.Fail("expected one 'Type.Operation: argument'; several go in a list");
    const auto& [call, argument] = *source.AsMap().begin();
    Bindings::Binding binding = ResolveCall(call, argument, content);
    if (!binding.operation->argumentType) argument.Fail(fmt::format("'{}' takes no argument", call));
    // The operation creates a value of its own argument type, which the reader then fills from
    // content.
    binding.fixedArgument = binding.operation->makeArgument();
    reader.Read(binding.operation->argumentType(), binding.fixedArgument.get(), argument);
    return binding;
}

}  // namespace

void Bindings::Read(const Json& source, Reader& reader, TypeGetter passedType) {
    // Cleared before the null check, so a null source leaves no bindings behind.
    list.clear();
    if (source.IsNull()) return;
    // A single entry is viewed as a list of one, so both forms take the same path.
    for (const Json& entry : source.IsList() ? std::span(source.AsList()) : std::span(&source, 1)) {
        list.push_back(ReadBinding(entry, reader, passedType));
    }
}

}  // namespace vq
