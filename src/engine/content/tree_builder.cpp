/*
 * Builds a tree in two passes. The constructor walks the description, creates objects and
 * components, pulls in templates, and notes in `pending_` which fields belong to which component.
 * `ReadFields` then reads those fields, when every object that they can refer to exists. Until
 * then the noted Json must stay where it is: in the caller's description, in the kept files or in
 * `expansions_`.
 */
#include "engine/content/tree_builder.h"

#include "engine/content/content_files.h"
#include "engine/content/content_reader.h"
#include "engine/content/registry.h"

namespace vq {
namespace {

constexpr int kDeepestInclude = 32;
constexpr std::string_view kObjectKeys[] = {"name",     "from",  "params",   "active",   "tag",      "layer",
                                            "position", "scale", "rotation", "children", "override", "remove"};

bool IsObjectKey(std::string_view key) {
    return std::ranges::find(kObjectKeys, key) != std::end(kObjectKeys);
}

/// The value for a text of the form "<parameter>"; null for anything else.
const Json* ParameterValue(const Json& source, const Json::Map& values) {
    if (!source.IsText()) return nullptr;
    const std::string_view text = source.AsText();
    // The placeholder must be the whole text: "<speed>" is looked up as "speed", while "at
    // <speed>" stays as it is, and so does a name that is no parameter.
    return text.starts_with('<') && text.ends_with('>') ? values.Find(text.substr(1, text.size() - 2)) : nullptr;
}

/// A member whose parameter has no value is dropped, so that the field keeps its default.
void Substitute(Json& source, const Json::Map& values) {
    if (const Json* value = ParameterValue(source, values)) {
        // The value is not searched for placeholders in turn. Those in an argument belong to the
        // including file, which was expanded before its `Include`.
        source = *value;
    } else if (source.IsList()) {
        // An element whose parameter is null stays in the list as a null, unlike a member of a
        // map.
        for (Json& element : source.AsList()) Substitute(element, values);
    } else if (source.IsMap()) {
        Json::Map kept;
        for (auto& [key, member] : source.AsMap()) {
            if (const Json* value = ParameterValue(member, values); value && value->IsNull()) continue;
            Substitute(member, values);
            kept.Append(key) = std::move(member);
        }
        source.AsMap() = std::move(kept);
    }
}

// Object keys without a line here, such as "from" and "params", also arrive from `Apply` and are
// passed over.
void SetProperty(SceneObject& object, std::string_view key, const Json& value) {
    if (key == "name") object.name = FromContent<std::string>(value);
    if (key == "active") object.SetActive(value.AsBool());
    if (key == "tag") object.tag = value.AsText();
    if (key == "position") object.SetLocalPosition(FromContent<Vec3>(value));
    if (key == "rotation") object.SetLocalRotation(FromContent<Quat>(value));
    if (key == "scale") object.SetLocalScale(FromContent<Vec3>(value));
    if (key == "layer") object.layer = FromContent<Layer>(value);
}

SceneObject& Descendant(SceneObject& object, const std::string& path, const Json& source) {
    // The leading "." uses up the first step, the one that would search outwards, so only objects
    // below this one are found.
    return ContentReader(object, object, object).Resolve("./" + path, source);
}

}  // namespace

// `discarder_` is complete before the body runs, so an exception from `Apply` still dooms the
// tree, though the builder's own destructor does not run then.
TreeBuilder::TreeBuilder(const Json& description, std::string name)
    : top_(SceneObject::Create(std::move(name), &SceneObject::Backstage())), discarder_{&top_} {
    if (description.IsMap()) {
        Apply(top_, Expand(description, nullptr), top_);
    } else {
        AddChildren(top_, description, top_);
    }
}

void TreeBuilder::ReadFields() {
    for (const auto& [component, fields, fileRoot] : pending_) {
        // `Remove` moves a child out of the tree but leaves the fields noted for its components,
        // which are skipped here.
        if (!component->Object().IsWithin(top_)) continue;
        ContentReader reader(component->Object(), *fileRoot, top_);
        reader.Read(component->GetType().fields(), component->GetType().record(*component), *fields);
    }
    discarder_.tree = nullptr;
}

void TreeBuilder::Apply(SceneObject& object, const Json& description, SceneObject& fileRoot) {
    const Json* from = description.Find("from");
    // The template is applied first, so that the keys beside "from" act on what it made: they
    // overwrite its properties and can override or remove its objects.
    if (from) Include(object, *from, description);
    const Json* included = from ? ContentFiles::FindYaml("templates", from->AsText()) : nullptr;
    const Json* parameters = included ? included->Find("params") : nullptr;

    for (const auto& [key, value] : description.AsMap()) {
        if (key == "children") {
            AddChildren(object, value, fileRoot);
        } else if (key == "override") {
            // The changes keep this file's root, so a "^" in them means the root of the overriding
            // file and not that of the template.
            for (const auto& [path, changes] : value.AsMap())
                Apply(Descendant(object, path, changes), changes, fileRoot);
        } else if (key == "remove") {
            for (const Json& what : FromContent<std::vector<Json>>(value)) Remove(object, what);
        } else if (IsObjectKey(key)) {
            // This must come before the parameter test, and `Expand` refuses parameters with such
            // names, so a key is never both.
            SetProperty(object, key, value);
        } else if (!parameters || !parameters->Find(key)) {
            // A key that the template declares as a parameter was already used as an argument by
            // `Expand`. With a parameter "speed", "speed: 5" beside "from" is therefore not looked
            // up as a component.
            SetComponent(object, key, value, fileRoot);
        }
    }
}

void TreeBuilder::Include(SceneObject& object, const Json& path, const Json& description) {
    const Json* file = ContentFiles::FindYaml("templates", path.AsText());
    if (!file) path.Fail(fmt::format("there is no template '{}'", path.AsText()));
    // The depth counts includes that are nested, also through children, and not those side by
    // side. The 33rd level fails, whether or not a template repeats.
    if (++includeDepth_ > kDeepestInclude) path.Fail("the template includes itself");
    // The outermost template names the object, as the name is no longer empty when an inner one is
    // included. A "name" key in either file still replaces it later.
    if (object.name.empty()) object.name = path.AsText().substr(path.AsText().rfind('/') + 1);
    // The object is passed as the file root too, so "^" inside the template means the template's
    // own top object.
    Apply(object, Expand(*file, &description), object);
    --includeDepth_;
}

const Json& TreeBuilder::Expand(const Json& templateFile, const Json* arguments) {
    const Json* parameters = templateFile.Find("params");
    if (!parameters) return templateFile;
    Json::Map values = parameters->AsMap();
    for (auto& [key, value] : values) {
        if (IsObjectKey(key)) value.Fail(fmt::format("'{}' cannot name a parameter", key));
        // A parameter without an argument keeps the default from the template's "params".
        if (const Json* given = arguments ? arguments->Find(key) : nullptr) value = *given;
    }
    // A deque keeps its elements in place as it grows. `pending_` points into them, and nested
    // includes add more while an outer expansion is still being walked.
    Json& expanded = expansions_.emplace_back(templateFile);
    Substitute(expanded, values);
    return expanded;
}

void TreeBuilder::AddChildren(SceneObject& object, const Json& list, SceneObject& fileRoot) {
    // A "children" key with nothing after it is null and adds nothing.
    if (list.IsNull()) return;
    for (const Json& description : list.AsList()) {
        SceneObject& child = SceneObject::Create("", &object);
        // Set before `Apply`, so that the child's own "layer" key can replace the inherited one.
        child.layer = object.layer;
        Apply(child, description, fileRoot);
    }
}

void TreeBuilder::SetComponent(SceneObject& object, const std::string& key, const Json& fields, SceneObject& fileRoot) {
    // The key keeps its suffix while the type is found without it: "Light" and "Light#2" are two
    // components of the type "Light". A key met again on the same object, as in an override, finds
    // the component already made.
    Component*& component = components_[{&object, key}];
    if (!component) {
        const ComponentType* type = Registry::FindComponentType(std::string_view(key).substr(0, key.find('#')));
        if (!type || !type->make)
            fields.Fail(fmt::format("'{}' is no component, template parameter or object key", key));
        component = &object.AddComponent(*type);
    }
    // One component can be noted several times. Its fields are read in this order, so those of an
    // override come after the template's.
    pending_.push_back({component, &fields, &fileRoot});
}

void TreeBuilder::Remove(SceneObject& object, const Json& what) {
    if (const auto entry = components_.extract({&object, what.AsText()})) {
        // The fields noted for the component must go with it, or `ReadFields` would read them into
        // a destroyed one.
        std::erase_if(pending_, [&](const PendingFields& pending) { return pending.component == entry.mapped(); });
        Destroy(entry.mapped());
    } else {
        SceneObject& child = Descendant(object, what.AsText(), what);
        // Once it is outside the tree, later paths no longer find the child, and `ReadFields` can
        // tell that its components are not wanted.
        child.SetParent(&SceneObject::Backstage());
        Destroy(&child);
    }
}

}  // namespace vq
