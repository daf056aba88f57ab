#pragma once

#include <array>

#include "engine/scene/scene_object.h"

// What tweens and animators can change on an object. Move is its anchored position. Alpha goes to
// its CanvasGroup if it has one, else like Color to its graphic.
enum class Property { Move, MoveX, MoveY, Scale, Rotation, Size, Alpha, Color, Fill, Active };

// A property's value: up to four numbers. Content gives one number for all, a list, or a colour.
struct PropertyValue {
  PropertyValue() = default;
  PropertyValue(float all) : numbers{all, all, all, all} {}
  PropertyValue(Vec2 v) : numbers{v.x, v.y, 0, 0} {}
  PropertyValue(Color c) : numbers{c.r, c.g, c.b, c.a} {}

  PropertyValue operator+(PropertyValue other) const;
  PropertyValue operator*(PropertyValue other) const;
  // Not clamped, so that eases can overshoot.
  PropertyValue Toward(PropertyValue other, float t) const { return *this * (1 - t) + other * t; }

  std::array<float, 4> numbers{};
};

PropertyValue GetProperty(const SceneObject& object, Property property);
void SetProperty(SceneObject& object, Property property, PropertyValue value);

class Value;
struct ReadContext;
void ReadValue(PropertyValue& field, const Value& value, ReadContext& context);
Value WriteValue(const PropertyValue& field);
