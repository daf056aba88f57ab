// Turns the paths and bindings written in content into objects, components and listeners.

#include <fmt/format.h>

#include "engine/assets/builder.h"
#include "engine/assets/codec.h"
#include "engine/base/text.h"

namespace detail {
namespace {
// A root has depth 0 and each parent above adds one, so a smaller number means nearer the top.
int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

// A piece of a scalar, which errors report at the scalar's own line.
Value PieceOf(const Value& whole, std::string_view spelling) {
  // Trimming lets a space follow the comma in "Path:Method(1, 2)".
  Value piece = Yaml::Scalar(Text::Trim(spelling));
  piece.file = whole.file;
  piece.line = whole.line;
  return piece;
}

// A null `info` means nothing was found. Otherwise `instance` already points at the base part that
// declares the method, because `bind` casts the bare pointer straight to that class.
struct FoundMethod {
  const MethodInfo* info = nullptr;
  void* instance = nullptr;
  Handle lifetime;
};

// Climbs from the target's real class through its registered bases, so a method declared lower
// down hides one of the same name above it. Once `className` has matched, it stays matched: with
// Enemy derived from Character, "Enemy.Hit" also finds a Hit that only Character declares, while
// "Character.Hit" passes over Enemy's own.
FoundMethod FindMethodOf(Tracked& target, std::string_view className, std::string_view name) {
  void* instance = dynamic_cast<void*>(&target);
  bool classMatches = className.empty();
  for (const TypeInfo* type = TypeInfo::Find(typeid(target)); type; type = type->Base()) {
    classMatches |= type->name == className;
    for (const MethodInfo& method : type->methods) {
      if (classMatches && method.name == name) return {&method, instance, target.GetHandle()};
    }
    // Each step must move the pointer along with the type, since a base may lie at another address
    // inside the object.
    if (type->toBase) instance = type->toBase(instance);
  }
  return {};
}

// "Method" or "Class.Method" on an object's components, or on the asset "asset/path".
FoundMethod FindMethod(const Value& target, std::string_view name, ReadContext& context) {
  const size_t dot = name.find('.');
  const std::string_view className = dot == name.npos ? "" : name.substr(0, dot);
  // Without a dot, `npos + 1` wraps to 0 and the name stays whole.
  name.remove_prefix(dot + 1);
  if (target.text.starts_with("asset/")) {
    return FindMethodOf(*ReadAsset(PieceOf(target, target.text.substr(6)), typeid(Asset), context), className, name);
  }

  SceneObject& object = ReadObject(target, context);
  // Static because the listener keeps a pointer to this entry long after the call returns. It is
  // tested before the components, so it wins over a component's own method of that name.
  static const MethodInfo kSetActive{
      "SetActive", 1, [](void* self, const std::vector<Value>& values, ReadContext&) {
        return Action([self, active = values[0].AsBool()] { static_cast<SceneObject*>(self)->SetActive(active); });
      }};
  if (name == kSetActive.name) return {&kSetActive, &object, object.GetHandle()};
  for (Component* component : object.AllComponents()) {
    if (const FoundMethod found = FindMethodOf(*component, className, name); found.info) return found;
  }
  return {};
}
}  // namespace

// Searches under `from` first, then under each ancestor in turn, and stops at the first scope that
// holds the name. Within a scope the shallowest object wins.
SceneObject& NameIndex::Nearest(const SceneObject& from, std::string_view name, const Value& reference) const {
  const auto [first, last] = objects.equal_range(name);
  for (const SceneObject* scope = &from; scope; scope = scope->Parent().Get()) {
    SceneObject* best = nullptr;
    bool tied = false;
    for (auto it = first; it != last; ++it) {
      SceneObject* candidate = it->second;
      if (!candidate->IsOrIsUnder(scope)) continue;
      // Positive when the candidate is shallower. With the best at depth 4, one at depth 2 leads
      // by 2 and replaces it; a second at depth 2 leads by 0 and makes a tie; one at depth 3
      // changes nothing. A later, shallower candidate clears the tie.
      const int lead = best ? Depth(*best) - Depth(*candidate) : 1;
      if (lead > 0) best = candidate;
      if (lead >= 0) tied = lead == 0;
    }
    if (tied) reference.Fail(fmt::format("several objects under '{}' are named '{}'", scope->name, name));
    if (best) return *best;
  }
  reference.Fail(fmt::format("there is no object '{}'", name));
}

SceneObject& ReadObject(const Value& value, ReadContext& context) {
  if (!context.owner) value.Fail("only a component can refer to an object");
  const std::string& path = value.AsText();
  Ref<SceneObject> object = context.owner;
  for (bool first = true; const std::string& step : Text::Split(path.substr(0, path.find('#')), '/')) {
    if (step == "..") {
      object = object->Parent();
    } else if (step != ".") {
      // Only the very first step searches outwards by name. After "." or ".." the next name is
      // looked for from the object reached, so "./Gun" never picks a Gun elsewhere in the scene.
      object = first ? &context.names->Nearest(*object, step, value) : object->Find(step);
    }
    // Checked after every step, because the next one dereferences the object; ".." above a root
    // ends here.
    if (!object) value.Fail(fmt::format("there is no object '{}'", path));
    first = false;
  }
  return *object;
}

// "Path#1" is the second component of the wanted class.
Component& ReadComponent(const Value& value, ReadContext& context, const std::type_info& type,
                         bool (*matches)(Component*)) {
  const SceneObject& object = ReadObject(value, context);
  const size_t mark = value.text.find('#');
  // No mark means the first match. A mark without a readable number gives -1, which never counts
  // down to 0, so the reference fails below.
  int skip = mark == std::string::npos ? 0 : Text::ParseInt(value.text.substr(mark + 1)).value_or(-1);
  for (const auto& component : object.ComponentView()) {
    // Only matching components use up the count. For "Path#1", the first match lowers `skip` from
    // 1 to 0 and the second is returned.
    if (matches(component.get()) && skip-- == 0) return *component;
  }
  value.Fail(fmt::format("'{}' ({}) has no {}", value.text, object.Path(), TypeName(type)));
}

std::vector<Value> ExpandPaths(const Value& value, ReadContext& context) {
  const size_t star = value.text.find("/*");
  if (star == std::string::npos) value.Fail("expected a list");
  const std::string holder = value.text.substr(0, star);
  std::vector<Value> paths;
  for (const SceneObject* child : ReadObject(PieceOf(value, holder), context).ChildView()) {
    paths.push_back(PieceOf(value, holder + "/" + child->name + value.text.substr(star + 2)));
  }
  return paths;
}

// Adds one listener per binding to those already in `callback`. `arity` is the number of values
// the callback itself passes, and `passed` turns them into Values.
void ReadBindings(ListenerList& callback, const Value& value, ReadContext& context, int arity,
                  std::vector<Value> (*passed)(void* const*)) {
  if (value.IsNull()) return;
  if (value.IsList()) {
    for (const Value& item : value.items) ReadBindings(callback, item, context, arity, passed);
    return;
  }

  const std::string& text = value.AsText();
  const size_t colon = text.find(':');
  const size_t open = text.find('(');
  if (colon == text.npos || open < colon || (open != text.npos && !text.ends_with(')'))) {
    value.Fail("expected Path:Method or Path:Method(arguments)");
  }
  // Without a parenthesis the length is larger than the text, and `substr` stops at the end.
  const std::string name = text.substr(colon + 1, open - colon - 1);
  const FoundMethod method = FindMethod(PieceOf(value, text.substr(0, colon)), name, context);
  if (!method.info) value.Fail(fmt::format("'{}' has no method '{}'", text.substr(0, colon), name));

  std::vector<Value> arguments;
  // False for empty parentheses, so "Path:Method()" means the same as "Path:Method".
  if (open != text.npos && open + 2 < text.size()) {
    for (const std::string& argument : Text::Split(text.substr(open + 1, text.size() - open - 2), ',')) {
      arguments.push_back(PieceOf(value, argument));
    }
  }

  Listener listener{.lifetime = method.lifetime, .authored = true};
  if (method.info->arity == Count(arguments)) {
    // Binding happens now, while the context is at hand, so a bad argument fails during reading. A
    // method without parameters also lands here and ignores whatever the callback passes.
    listener.call = [action = method.info->bind(method.instance, arguments, context)](void* const*) { action(); };
  } else if (arguments.empty() && method.info->arity == arity) {
    // The values are known only when the callback fires, so the method is bound anew on each call,
    // with a context that has no owner to resolve object paths from.
    listener.call = [method, passed](void* const* values) {
      ReadContext plain;
      method.info->bind(method.instance, passed(values), plain)();
    };
  } else {
    value.Fail(fmt::format("{} takes {} arguments", name, method.info->arity));
  }
  callback.Insert(std::move(listener));
}
}  // namespace detail
