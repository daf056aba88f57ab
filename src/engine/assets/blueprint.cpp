/*
 * Expands authored objects into plain trees: a `use` is replaced by its template with the
 * parameters filled in, and the object's own fields are then laid over that. Expand and
 * ExpandTemplate call each other for templates within templates, while Override and AddChild carry
 * the work down to the children. `templates` keeps each parsed source and each finished blueprint
 * until ForgetTemplates.
 */
#include "engine/assets/blueprint.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"
#include "engine/base/process_state.h"

namespace detail {
namespace {
constexpr int kMaxNesting = 40;

std::map<std::string, TemplateData> templates;
[[maybe_unused]] const bool kKept = ProcessState::Keep(templates);

Value Expand(Value authored, int nesting);

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)); }

// A name runs as far as letters and digits go, so "Slot$index" becomes "Slot2" for an index of 2,
// while "$indexes" looks for a parameter of that longer name. The search goes on behind the text
// put in, so a "$" within it is left alone, as is one that names no parameter.
void SubstituteInText(std::string& text, const Value& params) {
  for (size_t at = 0; (at = text.find('$', at)) != text.npos;) {
    const size_t length = std::find_if_not(text.begin() + at + 1, text.end(), IsNameCharacter) - text.begin() - at;
    const Value* param = params.Find(std::string_view(text).substr(at + 1, length - 1));
    if (param) text.replace(at, length, param->text);
    at += param ? param->text.size() : 1;
  }
}

// A text that is nothing but a parameter takes on the parameter's value itself, so a number, list
// or map keeps its kind instead of turning into text.
const Value* WholeParam(const Value& value, const Value& params) {
  return value.IsText() && value.text.starts_with('$') ? params.Find(std::string_view(value.text).substr(1)) : nullptr;
}

// "$name" stands for a parameter, in keys too. A key whose whole value is a null parameter is left out.
void Substitute(Value& value, const Value& params) {
  if (const Value* param = WholeParam(value, params)) {
    value = *param;
    return;
  }
  if (value.IsText()) return SubstituteInText(value.text, params);
  for (std::string& key : value.keys) SubstituteInText(key, params);
  // Runs backwards, because erasing an entry shifts those after it, which have been dealt with by
  // then. In a list a null parameter stays as a null item, so the other items keep their places.
  for (size_t i = value.items.size(); i-- > 0;) {
    const Value* param = WholeParam(value.items[i], params);
    if (value.IsMap() && param && param->IsNull()) {
      value.Erase(std::string(value.keys[i]));
    } else {
      Substitute(value.items[i], params);
    }
  }
}

// The source is parsed once and copied for each use, since filling in the parameters changes it.
// The template's `params` hold the defaults and `with` replaces them: {size: 2, title: Hi} with
// {size: 3} gives 3 and Hi. A name that the template does not list fails.
Value ExpandTemplate(TemplateData& data, const Value& with, int nesting) {
  if (!data.source) data.source = Content::ParseYaml("templates/" + data.name + ".yaml");
  Value body = *data.source;
  Value params = body["params"];
  body.Erase("params");
  for (size_t i = 0; i < with.keys.size(); ++i) {
    if (!params.Find(with.keys[i]))
      with.items[i].Fail(fmt::format("{} has no parameter '{}'", data.name, with.keys[i]));
    params.Set(with.keys[i], with.items[i]);
  }
  if (params.IsMap()) Substitute(body, params);
  // The body may itself use a template, so it is expanded in turn, one level deeper.
  return Expand(std::move(body), nesting + 1);
}

// `count: 3` makes Name0, Name1 and Name2, in which "$index" and "$number" count from 0 and 1.
std::vector<Value> Repeat(Value child) {
  if (!child.Find("count")) return {std::move(child)};
  const Value count = child["count"];
  child.Erase("count");
  // A count of 0 or less makes no child at all.
  std::vector<Value> copies(std::max<int64_t>(count.AsInt(), 0), child);
  for (int index = 0; Value & copy : copies) {
    Value params = Value::Map();
    for (const auto& [key, number] : {std::pair{"index", index}, std::pair{"number", index + 1}}) {
      params.Set(key, Yaml::Scalar(std::to_string(number))).file = count.file;
    }
    // This fills in the whole subtree before any count further down is handled, so "$index" inside
    // a nested repeat is the outer one's.
    Substitute(copy, params);
    // The number is added only if the name came through unchanged: "Slot" becomes Slot0 and Slot1,
    // but "Slot$number" is already Slot1 and Slot2.
    if (Value* name = copy.Find("name"); name && name->text == child["name"].text) name->text += std::to_string(index);
    ++index;
  }
  return copies;
}

// The pointer leads into the list of children, so it is good only until that list changes.
Value* ChildNamed(Value& object, std::string_view name) {
  Value* children = object.Find("children");
  if (!children) return nullptr;
  const auto found = std::ranges::find_if(children->items, [&](const Value& c) { return c["name"].text == name; });
  return found == children->items.end() ? nullptr : &*found;
}

void Override(Value& object, Value overrides, int nesting);

// A child that is already there is changed; "Frame/Title" reaches further down.
void AddChild(Value& object, Value child, int nesting) {
  if (!child.IsMap()) child.Fail("expected an object");
  Value* name = child.Find("name");
  if (const size_t slash = name ? name->AsText().find('/') : std::string::npos; slash != std::string::npos) {
    Value* inner = ChildNamed(object, name->text.substr(0, slash));
    if (!inner) name->Fail(fmt::format("there is no child '{}'", name->text.substr(0, slash)));
    // "Frame/Title" is now "Title", to be looked for within Frame. Each step down needs a child
    // that already exists; only the last piece may be new.
    name->text.erase(0, slash + 1);
    return AddChild(*inner, std::move(child), nesting);
  }

  Value* existing = name ? ChildNamed(object, name->text) : nullptr;
  // Without a `use` the fields are laid over the existing child. With one, the child is replaced
  // as a whole but keeps its place among its siblings.
  if (existing && !child.Find("use")) return Override(*existing, std::move(child), nesting);
  Value expanded = Expand(std::move(child), nesting);
  if (existing) {
    *existing = std::move(expanded);
    return;
  }
  if (!object.Find("children")) object.Set("children", Value::List());
  object.Find("children")->items.push_back(std::move(expanded));
}

// Children are added or changed one by one, maps merge key by key, and anything else is replaced.
// An empty `children` list therefore removes none of the template's.
void Override(Value& object, Value overrides, int nesting) {
  for (size_t i = 0; i < overrides.keys.size(); ++i) {
    const std::string& key = overrides.keys[i];
    Value& value = overrides.items[i];
    if (key == "children") {
      value.AsList();
      for (Value& child : value.items) {
        for (Value& copy : Repeat(std::move(child))) AddChild(object, std::move(copy), nesting);
      }
    } else if (Value* existing = object.Find(key); existing && existing->IsMap() && value.IsMap()) {
      MergeFields(*existing, value);
    } else {
      object.Set(key, std::move(value));
    }
  }
}

// An object without a `use` goes the same way, starting from an empty map, as its children may
// still need repeating and expanding.
Value Expand(Value authored, int nesting) {
  if (!authored.IsMap()) authored.Fail("expected an object");
  // Only templates add to the nesting, not plain children, so deep trees pass while a template
  // that leads back to itself ends here.
  if (nesting > kMaxNesting) authored.Fail("a template uses itself");
  Value object = Value::Map();
  if (const Value* use = authored.Find("use")) {
    TemplateData* data = FindTemplate(use->AsText());
    if (!data) use->Fail(fmt::format("there is no template '{}'", use->text));
    data->usedByOthers = true;
    object = ExpandTemplate(*data, authored["with"], nesting);
    // These two are instructions, not fields, and would otherwise be laid over the result.
    authored.Erase("use");
    authored.Erase("with");
  }
  // The object counts as written where it is used, not where its template is.
  object.file = authored.file;
  object.line = authored.line;
  Override(object, std::move(authored), nesting);
  return object;
}
}  // namespace

Value ExpandObject(Value authored) { return Expand(std::move(authored), 0); }

// The template with its default parameters alone, expanded on the first call and kept.
const Value& BlueprintOf(TemplateData& data) {
  if (!data.blueprint) data.blueprint = ExpandTemplate(data, {}, 0);
  return *data.blueprint;
}

// {a: {x: 1, y: 2}} under {a: {y: 3}} gives {a: {x: 1, y: 3}}. Lists do not merge: the new one
// replaces the old.
void MergeFields(Value& base, const Value& overrides) {
  for (size_t i = 0; i < overrides.keys.size(); ++i) {
    Value* existing = base.Find(overrides.keys[i]);
    if (existing && existing->IsMap() && overrides.items[i].IsMap()) {
      MergeFields(*existing, overrides.items[i]);
    } else {
      base.Set(overrides.keys[i], overrides.items[i]);
    }
  }
}

// Only checks that the file is there; parsing waits for the first expansion. A miss is not
// remembered, so a file added later is found.
TemplateData* FindTemplate(const std::string& name) {
  if (const auto known = templates.find(name); known != templates.end()) return &known->second;
  if (!Content::Locate("templates/" + name + ".yaml")) return nullptr;
  // A std::map never moves its entries, so references to them hold while an expansion under way
  // adds more templates.
  TemplateData& data = templates[name];
  data.name = name;
  return &data;
}

TemplateData& GetTemplate(const std::string& name) {
  TemplateData* data = FindTemplate(name);
  if (!data) throw DataError("there is no template '" + name + "'");
  return *data;
}

// Null content means no template and gives a null pointer, while an unknown name fails.
TemplateData* ReadTemplate(const Value& value) {
  if (value.IsNull()) return nullptr;
  TemplateData* data = FindTemplate(value.AsText());
  if (!data) value.Fail(fmt::format("there is no template '{}'", value.text));
  data->namedByField = true;
  return data;
}

// Ends every TemplateData pointer and blueprint reference handed out before, so none may be held
// across this call.
void ForgetTemplates() { templates.clear(); }
}  // namespace detail
