#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace detail {
struct TemplateData;
// Null when content has no such template.
TemplateData* FindTemplate(const std::string& name);
TemplateData& GetTemplate(const std::string& name);
const std::string& NameOf(const TemplateData* data);
SceneObject& ModelOf(TemplateData* data);
void Prepare(TemplateData* data);
SceneObject& Instantiate(TemplateData* data, SceneObject* parent, std::optional<Vec2> position);
[[noreturn]] void ThrowWrongTemplate(const TemplateData* data, const std::type_info& wanted);

template <class T>
T* PartOf(SceneObject& object, const TemplateData* data) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return &object;
  } else {
    const Ref<T> component = object.GetComponent<T>();
    if (!component.IsReadable()) ThrowWrongTemplate(data, typeid(T));
    return &*component;
  }
}
}  // namespace detail

// A tree of objects in content/templates, known by the component T on its root.
// T may be incomplete wherever the Template is only stored, copied or tested.
template <class T = SceneObject>
class Template {
 public:
  Template() = default;
  explicit Template(detail::TemplateData* data) : data(data) {}
  // The same template, known by another of its components.
  template <class U>
  explicit Template(const Template<U>& other) : data(other.Data()) {}
  static Template Named(const std::string& name) { return Template(&detail::GetTemplate(name)); }

  explicit operator bool() const { return data != nullptr; }
  // The authored values, on a model that is in no scene and hears no callbacks.
  const T* operator->() const { return detail::PartOf<T>(detail::ModelOf(data), data); }
  const T& operator*() const { return *operator->(); }
  const std::string& Name() const { return detail::NameOf(data); }
  // Reads and works out the authored tree now, so that the first copy made in play reads no file.
  void Prepare() const { detail::Prepare(data); }
  detail::TemplateData* Data() const { return data; }
  bool operator==(const Template&) const = default;

 private:
  detail::TemplateData* data = nullptr;
};

// Makes a copy with its authored local placement. OnCreate and OnEnable run inside the call.
template <class T>
Ref<T> Instantiate(const Template<T>& source, Ref<SceneObject> parent = nullptr) {
  return detail::PartOf<T>(detail::Instantiate(source.Data(), parent.Get(), std::nullopt), source.Data());
}

// The same at a world position, which the copy has before its first callback.
template <class T>
Ref<T> InstantiateAt(const Template<T>& source, Vec2 position, Ref<SceneObject> parent = nullptr) {
  return detail::PartOf<T>(detail::Instantiate(source.Data(), parent.Get(), position), source.Data());
}
