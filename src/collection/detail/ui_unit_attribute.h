#pragma once

#include "collection/unit_stats.h"
#include "engine/assets/type_info.h"
#include "engine/scene/scene_object.h"

class Image;
class Label;
class LayoutGroup;
struct Sprite;

// One value of a dragon, with its icon and title, and how a preview would change it.
class UIUnitAttribute : public Component {
 public:
  enum class ArrowType { Equal, Bigger, Less };

  Ref<Label> title;
  Ref<Label> label;
  Ref<Image> background;
  Ref<Image> icon;
  Ref<LayoutGroup> valueLayout;
  Ref<SceneObject> arrowUp;
  Ref<SceneObject> arrowDown;
  // Green is a change by level, blue one within a match.
  const Sprite* greenArrow = nullptr;
  const Sprite* blueArrow = nullptr;
  AttributeType attributeType = AttributeType::Damage;
  bool showByDefault = false;
  // Its owner leaves the value alone.
  bool dontChange = false;

  bool hasChanged = false;
  ArrowType arrowType = ArrowType::Equal;
  // The last change shown.
  float lastAvailableChaage = 0;
  // For an owner to note the value in; the row does not read it.
  std::string currentValue;

  void Init(std::string titleText, std::string text, const Sprite* sprite);
  const std::string& Title() const;
  const std::string& Text() const;
  const Sprite* Icon() const;

  // A new value of 0 means that there is no preview.
  void SetText(float value, float newValue, bool green, bool percentage);
  void SetText(std::string text);
  void SetText(std::string text, ArrowType arrow);
  // Shows the localised name of an enumerator.
  template <class Enum>
    requires std::is_enum_v<Enum>
  void SetText(Enum value) {
    SetLocalisedText(EnumName(value));
  }
  void HandleArrow(bool up, bool green);
  void SetBackgroundSprite(const Sprite* sprite);
  void SetTitleColor(Color color);

  void OnEnable() override;

 private:
  void SetLocalisedText(const std::string& id);
  void ShowArrow();
  void StartRebuild();
  Routine Rebuild();
};
