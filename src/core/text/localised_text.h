#pragma once

#include "core/text/localisation.h"
#include "engine/scene/component.h"

class Label;

// Base of a component that shows the text of an id.
class LocalisedTextBase : public Component {
 public:
  std::string id;

  void Set(std::string textId);
  void SetFormat(std::string textId, std::vector<FormatArgument> arguments);

  virtual std::string DisplayedText() = 0;
  virtual void SetDisplayedText(std::string text) = 0;
  virtual Color GetColor() = 0;
  virtual void SetColor(Color color) = 0;

  void OnStart() override;

 private:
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
