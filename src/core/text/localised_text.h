#pragma once

#include <optional>

#include "core/text/localisation.h"
#include "engine/scene/component.h"

class Label;

// Base of a component that shows the text of an id.
class LocalisedTextBase : public Component {
 public:
  std::string id;
  // For the text's placeholders, if it has any.
  std::optional<std::vector<FormatArgument>> args;

  void Set(std::string textId);
  void SetFormat(std::string textId, std::vector<FormatArgument> arguments);

  virtual std::string DisplayedText() = 0;
  virtual void SetDisplayedText(std::string text) = 0;
  virtual Color GetColor() = 0;
  virtual void SetColor(Color color) = 0;

  void OnStart() override;

 private:
  void Show();

  bool initialised = false;
};

// Shows the text of an id on the label of its own object.
class LocalisedTMP : public LocalisedTextBase {
 public:
  std::string DisplayedText() override;
  void SetDisplayedText(std::string text) override;
  Color GetColor() override;
  void SetColor(Color color) override;

 private:
  Label& TextCmp();

  Ref<Label> textCmp;
};
