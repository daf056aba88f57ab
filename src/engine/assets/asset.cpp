/*
 * Loads the YAML files of content/data into assets and finds them by path. LoadAssets first
 * creates every top-level asset, then reads their fields, and last calls OnLoad, so assets can
 * refer to each other in any order, even in a circle. `owned` keeps them alive, while `everything`
 * and `byPath` only point at them.
 */
#include "engine/assets/asset.h"

#include <map>

#include "engine/assets/blueprint.h"
#include "engine/assets/content.h"
#include "engine/assets/reflect.h"
#include "engine/base/log.h"

REGISTER(Asset) { FIELDS(name); }

namespace {
struct Definition {
  std::string path;
  std::string file;
  Value fields;
};

std::vector<std::unique_ptr<Asset>> owned;
std::vector<Asset*> everything;
std::map<std::string, Asset*, std::less<>> byPath;

// "./cinder" in the file "units" becomes "units/cinder".
std::string FullPath(const Value& reference, const std::string& file) {
  const std::string& path = reference.AsText();
  return path.starts_with("./") ? file + path.substr(1) : path;
}

// A file is one asset when it names a class itself; otherwise each of its keys is one.
std::vector<Definition> ReadDefinitions() {
  std::vector<Definition> definitions;
  for (const std::string& file : Content::List("data", ".yaml")) {
    Value root = Content::ParseYaml("data/" + file + ".yaml");
    if (root.Find("class") || root.Find("use")) {
      definitions.push_back({file, file, std::move(root)});
      continue;
    }
    if (!root.IsMap()) throw DataError("content/data/" + file + ".yaml:1: expected assets");
    for (size_t i = 0; i < root.keys.size(); ++i) {
      definitions.push_back({file + "/" + root.keys[i], file, std::move(root.items[i])});
    }
  }
  return definitions;
}

// `use` starts an asset from another's fields.
void Inherit(Definition& definition, std::vector<Definition>& all) {
  if (!definition.fields.Find("use")) return;
  const Value use = definition.fields["use"];
  // Erased before the base is looked up, so each definition merges once however many others build
  // on it, and a chain that leads back to itself ends.
  definition.fields.Erase("use");
  const auto base = std::ranges::find(all, FullPath(use, definition.file), &Definition::path);
  if (base == all.end()) use.Fail(fmt::format("there is no asset '{}'", use.text));
  Inherit(*base, all);
  // Works on a copy, as the base is an asset too. A base of {hp: 10, speed: 2} under {hp: 15}
  // gives {hp: 15, speed: 2}, and the base's `class` comes along in the same way.
  Value merged = base->fields;
  detail::MergeFields(merged, definition.fields);
  definition.fields = std::move(merged);
}

// Makes and registers an asset but leaves its fields unread, which is up to the caller.
Asset& Create(const Value& fields, const std::type_info* fallback, const std::string& path) {
  const TypeInfo& type = detail::ClassOf(fields, fallback);
  if (!type.toAsset) fields.Fail(type.name + " is no asset");
  Asset& asset = *owned.emplace_back(type.toAsset(type.create()));
  asset.assetPath = path;
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  asset.name = path.substr(path.rfind('/') + 1);
  everything.push_back(&asset);
  return asset;
}

void ReadFields(Asset& asset, const Value& fields, ReadContext& context) {
  // typeid gives the asset's real class, so the address must be that of the whole object, which a
  // dynamic_cast to void* yields.
  TypeInfo::Of(typeid(asset)).Read(dynamic_cast<void*>(&asset), fields, context);
}
}  // namespace

Asset* Assets::FindAny(std::string_view path) {
  const auto found = byPath.find(path);
  return found == byPath.end() ? nullptr : found->second;
}

const std::vector<Asset*>& Assets::Everything() { return everything; }

void Assets::ThrowMissing(std::string_view path) {
  throw DataError(fmt::format("there is no asset '{}' of the class asked for", path));
}

// A map defines a new asset on the spot. Its path is empty and it stays out of `byPath`, so only
// the field that holds it leads to it, but it still gets OnLoad and OnUnload.
Asset* detail::ReadAsset(const Value& value, const std::type_info& wanted, ReadContext& context) {
  if (value.IsMap()) {
    if (context.assetFile.empty()) value.Fail("only a data file can define an asset in place");
    Asset& asset = Create(value, &wanted, "");
    ReadFields(asset, value, context);
    return &asset;
  }
  Asset* asset = Assets::FindAny(FullPath(value, context.assetFile));
  if (!asset) value.Fail(fmt::format("there is no asset '{}'", value.text));
  return asset;
}

void detail::LoadAssets() {
  std::vector<Definition> definitions = ReadDefinitions();
  for (Definition& definition : definitions) {
    Inherit(definition, definitions);
    Asset& asset = Create(definition.fields, nullptr, definition.path);
    if (!byPath.emplace(definition.path, &asset).second) definition.fields.Fail(definition.path + " is defined twice");
  }
  for (const Definition& definition : definitions) {
    ReadContext context{.authored = true, .assetFile = definition.file};
    ReadFields(*byPath.at(definition.path), definition.fields, context);
  }
  for (Asset* asset : everything) asset->OnLoad();
}

void detail::UnloadAssets() {
  // Runs while every asset still exists, so that one may use another as it unloads.
  for (Asset* asset : everything) asset->OnUnload();
  byPath.clear();
  everything.clear();
  owned.clear();
}
