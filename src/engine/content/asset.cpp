/*
 * Turns paths and definitions in place into shared assets. A lookup tries the cache first; on a
 * miss, a recipe gathers the fields of the definition and of everything it is made from, and the
 * asset's kind builds the result from them. The cache holds one reference to each asset, which is
 * how unused ones are recognised.
 */
#include "engine/content/asset.h"

#include "base/error.h"
#include "engine/content/content_files.h"
#include "engine/content/content_reader.h"
#include "engine/content/registry.h"

namespace vq {
namespace {

constexpr int kLongestChain = 16;

/// Keyed by path, or by the text of a definition made in place.
std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded;

/// A definition is `{Kind: fields}`, `{from: path, Kind: changed fields}` or `{from: path}`.
bool IsDefinition(const Json& source) {
    return source.IsMap() && !source.AsMap().empty() && source.AsMap().size() <= 2 &&
           std::ranges::all_of(source.AsMap(), [](const auto& member) {
               return member.first == "from" ? member.second.IsText()
                                             : Registry::FindAssetKind(member.first) != nullptr;
           });
}

/// "a/b" is the file a/b.yaml, or the entry "b" of the library a.yaml.
const Json* FindDefinition(std::string_view path) {
    if (const Json* file = ContentFiles::FindYaml("assets", path); file && IsDefinition(*file)) return file;
    // The last slash splits off the entry: "a/b/c" is looked up as entry "c" of a/b.yaml.
    const size_t slash = path.rfind('/');
    const Json* library = slash == path.npos ? nullptr : ContentFiles::FindYaml("assets", path.substr(0, slash));
    return library ? library->Find(path.substr(slash + 1)) : nullptr;
}

// Collects the field maps that make up one asset, base first, so that each definition's own fields
// come after those it builds on.
struct Recipe {
    const AssetKind* kind = nullptr;
    std::vector<const Json*> layers;

    void Add(const Json& definition, int depth = 0) {
        if (const Json* from = definition.Find("from")) {
            const Json* base = FindDefinition(from->AsText());
            if (!base) from->Fail(fmt::format("there is no asset '{}'", from->AsText()));
            // Stops definitions that lead back to themselves. Up to 16 `from` steps are followed,
            // and a seventeenth fails.
            if (depth == kLongestChain) from->Fail("the asset is made from itself");
            // The base is added before the loop below, which puts its layers first and fixes the
            // kind that this definition must match.
            Add(*base, depth + 1);
        }
        for (const auto& [key, fields] : definition.AsMap()) {
            if (key == "from") continue;
            const AssetKind* named = Registry::FindAssetKind(key);
            if (!named) fields.Fail(fmt::format("'{}' is no kind of asset", key));
            if (kind && kind != named) fields.Fail("an asset has one kind, the same as what it is made from");
            kind = named;
            layers.push_back(&fields);
        }
        // `Make` uses `kind` unchecked, so a recipe must not end without one.
        if (!kind) definition.Fail("expected {Kind: {fields}}");
    }
};

std::shared_ptr<Asset> Make(const Json& definition) {
    Recipe recipe;
    recipe.Add(definition);
    ContentReader reader;
    try {
        return recipe.kind->make(recipe.layers, reader);
    } catch (const InputError& error) {
        // A message that already names a place in a YAML file passes unchanged; others are
        // reported against this definition.
        if (std::string_view(error.what()).find(".yaml:") != std::string_view::npos) throw;
        definition.Fail(error.what());
    }
}

}  // namespace

bool Assets::Exists(std::string_view path) {
    return FindDefinition(path) != nullptr;
}

std::shared_ptr<Asset> Assets::Find(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const Json* definition = FindDefinition(path);
    if (!definition) return nullptr;
    std::shared_ptr<Asset> asset = Make(*definition);
    // A path that is already set is kept.
    if (asset->assetPath.empty()) asset->assetPath = path;
    // Making an asset can load others. If this path was added meanwhile, `emplace` keeps that
    // asset and it is the one returned.
    return loaded.emplace(path, asset).first->second;
}

std::shared_ptr<Asset> Assets::Read(const Json& source, std::string_view usualKind) {
    Json definition = source;
    // Wraps bare fields in their usual kind: for kind K, `{from: p, x: 1}` becomes `{from: p, K:
    // {x: 1}}`. `{from: p}` alone is already a definition and stays as it is.
    if (!IsDefinition(source) && Registry::FindAssetKind(usualKind)) {
        definition = Json::Map();
        definition.source = source.source;
        if (const Json* from = source.Find("from")) definition["from"] = *from;
        (definition[usualKind] = source).AsMap().Remove("from");
    }
    // Definitions with the same text share one asset, wherever they are written.
    const std::string key = definition.Text();
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    return loaded.emplace(key, Make(definition)).first->second;
}

std::vector<std::string> Assets::AllPaths() {
    std::vector<std::string> paths;
    for (const std::string& file : ContentFiles::ListYaml("assets")) {
        const Json& content = *ContentFiles::FindYaml("assets", file);
        if (IsDefinition(content)) {
            paths.push_back(file);
        } else {
            // A file that is not itself a definition is a library, and its entries are listed
            // instead of the file.
            for (const auto& entry : content.AsMap()) paths.push_back(file + "/" + entry.first);
        }
    }
    return paths;
}

// A use count of 1 means that only the cache holds the asset. Passes repeat until one frees
// nothing.
void Assets::DropUnused() {
    // Freeing a material can leave its texture unused.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Assets::ThrowUnusable(std::string_view path) {
    // Looks the path up again only to choose between the two reasons.
    throw InputError("the asset '{}' is {}", path, Exists(path) ? "of another kind than was asked for" : "missing");
}

}  // namespace vq
