/*
 * Turns an expanded blueprint into live objects and components, and does so for templates on
 * request. Building takes two passes: MakeObject walks the tree, creating objects and components
 * and indexing names, then ReadFields fills in the component fields once every name can be found.
 * ModelOf builds a template's tree once and keeps it in the template's data, while Instantiate
 * builds a new tree on each call and enters it into the world. The blueprint must stay alive and
 * unmoved until ReadFields is done, because the builder keeps pointers into it.
 */
#include "engine/assets/builder.h"

#include <cctype>

#include "engine/assets/blueprint.h"
#include "engine/assets/codec.h"
#include "engine/scene/world.h"

namespace detail {
namespace {
struct NamedAnchor {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

constexpr NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top_left", {0, 1}, {0, 1}},
    {"top_right", {1, 1}, {1, 1}},          {"bottom_left", {0, 0}, {0, 0}},
    {"bottom_right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill_x", {0, 0.5f}, {1, 0.5f}},       {"fill_y", {0.5f, 0}, {0.5f, 1}},
    {"fill_top", {0, 1}, {1, 1}},           {"fill_bottom", {0, 0}, {1, 0}},
    {"fill_left", {0, 0}, {0, 1}},          {"fill_right", {1, 0}, {1, 1}},
};

// A name from the table, [x, y], or [minX, minY, maxX, maxY].
Rect ReadAnchor(const Value& value) {
  if (value.items.size() == 4) {
    const auto v = FromValue<std::array<float, 4>>(value);
    return {{v[0], v[1]}, {v[2], v[3]}};
  }
  // Two numbers, or one for both, give a point: 0.5 sets min and max alike to (0.5, 0.5).
  if (!value.IsText()) return {FromValue<Vec2>(value), FromValue<Vec2>(value)};
  for (const NamedAnchor& anchor : kAnchors) {
    if (anchor.name == value.text) return {anchor.min, anchor.max};
  }
  value.Fail(fmt::format("there is no anchor '{}'", value.text));
}

void ReadProperty(SceneObject& object, const std::string& key, const Value& value) {
  if (key == "at") {
    object.anchoredPosition = FromValue<Vec2>(value);
  } else if (key == "size") {
    object.sizeDelta = FromValue<Vec2>(value);
  } else if (key == "scale") {
    object.scale = FromValue<Vec2>(value);
  } else if (key == "rotation") {
    object.rotation = FromValue<float>(value);
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "pivot") {
    // A pivot is a single point, so a stretched anchor is reduced to its centre: "fill", from (0,
    // 0) to (1, 1), gives (0.5, 0.5).
    object.pivot = ReadAnchor(value).Center();
  } else if (key == "anchor") {
    const Rect anchors = ReadAnchor(value);
    object.anchorMin = anchors.min;
    object.anchorMax = anchors.max;
  } else if (key != "name" && key != "children" && key != "inset") {
    // The three keys let through above are handled by MakeObject; any other unknown key is an
    // error, so a misspelt property is noticed.
    value.Fail(fmt::format("an object has no property '{}'", key));
  }
}

// Insets place the axes along which the anchors stretch; `at` and `size` keep the others.
void ApplyInsets(SceneObject& object, Edges insets) {
  // SetInsets acts on the whole object, so both values are saved first and put back on an axis
  // whose anchors coincide. With "fill_x", x runs from 0 to 1 and takes the insets, while y is 0.5
  // at both ends and keeps its position and size.
  const Vec2 position = object.anchoredPosition;
  const Vec2 size = object.sizeDelta;
  object.SetInsets(insets);
  for (int axis : {0, 1}) {
    if (object.anchorMin[axis] != object.anchorMax[axis]) continue;
    object.anchoredPosition[axis] = position[axis];
    object.sizeDelta[axis] = size[axis];
  }
}

// Makes all objects and components first and reads their fields afterwards, so that a field can
// name any object of the tree.
class Builder {
 public:
  SceneObject& MakeObject(const Value& blueprint, SceneObject* parent) {
    const Value* name = blueprint.Find("name");
    if (!name) blueprint.Fail("the object has no name");
    SceneObject& object = World::Get().NewObject(name->AsText(), parent);
    // The index keys are views of object.name, so the name must not change while the builder is in
    // use.
    names.Add(object);

    for (size_t i = 0; i < blueprint.keys.size(); ++i) {
      const std::string& key = blueprint.keys[i];
      const Value& value = blueprint.items[i];
      // A capital first letter marks a component type, anything else a property. The cast keeps
      // isupper defined for bytes that are negative as char.
      if (!std::isupper(static_cast<unsigned char>(key[0]))) {
        ReadProperty(object, key, value);
      } else if (value.IsList()) {
        for (const Value& fields : value.items) MakeComponent(object, key, fields);
      } else if (const bool takenOff = value.kind == Value::Kind::Bool && !value.AsBool(); !takenOff) {
        // A plain `false` leaves the component out. As a merge replaces whatever is no map, an
        // override can thus drop a component that its template has.
        MakeComponent(object, key, value);
      }
    }
    // Applied after the loop because the result depends on `anchor`, `at` and `size`, which may
    // come after `inset` in the blueprint.
    if (const Value* inset = blueprint.Find("inset")) ApplyInsets(object, FromValue<Edges>(*inset));
    for (const Value& child : blueprint["children"].items) MakeObject(child, &object);
    return object;
  }

  void ReadFields() {
    ReadContext context{.authored = true, .names = &names};
    for (const Unread& entry : unread) {
      // Paths in the fields are resolved from the object that carries the component, so the owner
      // changes with each entry.
      context.owner = entry.component->object;
      entry.type->Read(entry.instance, *entry.fields, context);
    }
    // A loop of its own, so that a component's OnAuthored finds the fields of all the others
    // already read.
    for (const Unread& entry : unread) entry.component->OnAuthored();
  }

 private:
  struct Unread {
    const TypeInfo* type;
    // The pointer as create() returned it, which Read expects; the Component base may lie at
    // another address within the same instance.
    void* instance;
    Component* component;
    const Value* fields;
  };

  void MakeComponent(SceneObject& object, const std::string& typeName, const Value& fields) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type || !type->toComponent || !type->create) fields.Fail(fmt::format("there is no component '{}'", typeName));
    void* instance = type->create();
    Component* component = type->toComponent(instance);
    // The object owns the component from here on; the entry in `unread` only borrows it.
    object.Attach(std::unique_ptr<Component>(component), type->phases);
    if (const Value* enabled = fields.Find("enabled")) component->SetEnabled(enabled->AsBool());
    unread.push_back({type, instance, component, &fields});
  }

  NameIndex names;
  std::vector<Unread> unread;
};

TemplateData& Required(TemplateData* data) {
  if (!data) throw std::logic_error("use of an empty Template");
  return *data;
}
}  // namespace

SceneObject& Build(const Value& blueprint) {
  Builder builder;
  SceneObject& root = builder.MakeObject(blueprint, nullptr);
  builder.ReadFields();
  return root;
}

// The cast only lets Required serve const callers too; nothing is written through it.
const std::string& NameOf(const TemplateData* data) { return Required(const_cast<TemplateData*>(data)).name; }

SceneObject& ModelOf(TemplateData* data) {
  if (!Required(data).model) data->model = &Build(BlueprintOf(*data));
  return *data->model;
}

void Prepare(TemplateData* data) { BlueprintOf(Required(data)); }

SceneObject& Instantiate(TemplateData* data, SceneObject* parent, std::optional<Vec2> position) {
  SceneObject& copy = Build(BlueprintOf(Required(data)));
  const bool active = copy.ActiveSelf();
  // The copy is switched off while it enters the world and is moved, so that it becomes active
  // only in its final place. The saved flag keeps an object authored as inactive that way.
  copy.SetActive(false);
  World::Get().Enter({&copy}, parent);
  if (position) copy.SetPosition(*position);
  copy.SetActive(active);
  return copy;
}

void ThrowWrongTemplate(const TemplateData* data, const std::type_info& wanted) {
  throw DataError(fmt::format("the template '{}' has no {} on its root", data->name, TypeName(wanted)));
}
}  // namespace detail
