#pragma once

#include <optional>

#include "engine/assets/template.h"
#include "engine/assets/value.h"

// A blueprint is an authored object with every `use`, `with` and `count` worked out.
namespace detail {
struct TemplateData {
  std::string name;
  std::optional<Value> source;
  std::optional<Value> blueprint;
  Ref<SceneObject> model;
  bool usedByOthers = false;
  bool namedByField = false;
};

Value ExpandObject(Value authored);
const Value& BlueprintOf(TemplateData& data);
// Maps merge key by key; anything else is replaced.
void MergeFields(Value& base, const Value& overrides);
void ForgetTemplates();
}  // namespace detail
