/*
 * Reads and writes a property of a scene object as four floats, so that a tween can blend any
 * property with the same arithmetic. GetProperty and SetProperty mirror each other: a single
 * number fills all four slots when read and is taken from the first when written. ReadValue and
 * WriteValue carry the same four numbers from and to content. A property whose component the
 * object lacks throws a std::logic_error.
 */
#include "engine/anim/property.h"

#include "engine/assets/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

REGISTER_ENUM(Property, Move, MoveX, MoveY, Scale, Rotation, Size, Alpha, Color, Fill, Active);

namespace {
template <class T>
T& Required(const SceneObject& object) {
  const Ref<T> component = object.GetComponent<T>();
  if (!component) throw std::logic_error(object.Path() + " has no " + TypeName(typeid(T)) + " to animate");
  return *component;
}

// Hands out a reference, so that reading and writing settle on the same float by the same rule.
float& AlphaOf(const SceneObject& object) {
  Component* group = object.EnabledWithRole(Role::CanvasGroup);
  return group ? static_cast<CanvasGroup*>(group)->alpha : Required<Graphic>(object).color.a;
}
}  // namespace

// `other` is a copy, so it can serve as the result.
PropertyValue PropertyValue::operator+(PropertyValue other) const {
  for (size_t i = 0; i < numbers.size(); ++i) other.numbers[i] += numbers[i];
  return other;
}

PropertyValue PropertyValue::operator*(PropertyValue other) const {
  for (size_t i = 0; i < numbers.size(); ++i) other.numbers[i] *= numbers[i];
  return other;
}

PropertyValue GetProperty(const SceneObject& object, Property property) {
  switch (property) {
    case Property::Move: return object.anchoredPosition;
    case Property::MoveX: return object.anchoredPosition.x;
    case Property::MoveY: return object.anchoredPosition.y;
    case Property::Scale: return object.scale;
    case Property::Rotation: return object.rotation;
    case Property::Size: return object.sizeDelta;
    case Property::Alpha: return AlphaOf(object);
    case Property::Color: return Required<Graphic>(object).color;
    case Property::Fill: return Required<Image>(object).fill;
    case Property::Active: return object.ActiveSelf() ? 1.f : 0.f;
  }
  return {};
}

void SetProperty(SceneObject& object, Property property, PropertyValue value) {
  const auto [x, y, z, w] = value.numbers;
  switch (property) {
    case Property::Move: object.anchoredPosition = {x, y}; break;
    case Property::MoveX: object.anchoredPosition.x = x; break;
    // A lone number sits in the first slot, so this takes x and not y.
    case Property::MoveY: object.anchoredPosition.y = x; break;
    case Property::Scale: object.scale = {x, y}; break;
    case Property::Rotation: object.rotation = x; break;
    case Property::Size: object.sizeDelta = {x, y}; break;
    // An ease that overshoots can pass 1.1 here, which is stored as 1.
    case Property::Alpha: AlphaOf(object) = Clamp01(x); break;
    case Property::Color: Required<Graphic>(object).color = {x, y, z, w}; break;
    case Property::Fill: Required<Image>(object).SetFill(x); break;
    // A tween from 0 to 1 switches the object on once the eased value reaches 0.5.
    case Property::Active: object.SetActive(x >= 0.5f); break;
  }
}

// The shape of the content picks the reading, not the property. A plain 0.5 fills all four slots,
// which suits a scale as well as a colour; two items leave the last two slots 0.
void ReadValue(PropertyValue& field, const Value& value, ReadContext&) {
  if (value.kind == Value::Kind::Bool) {
    field = value.AsBool() ? 1.f : 0.f;
  } else if (value.IsNumber()) {
    field = FromValue<float>(value);
  } else if (value.items.size() == 2) {
    field = FromValue<Vec2>(value);
  } else {
    field = FromValue<Color>(value);
  }
}

Value WriteValue(const PropertyValue& field) { return WriteValue(field.numbers); }
