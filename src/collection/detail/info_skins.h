#pragma once

#include "engine/scene/scene_object.h"

class Image;
class Label;
struct Sprite;

// The pieces of the detail screen that change with the dragon's element.
struct InfoRarityImages {
  using Images = std::vector<Ref<Image>>;

  Images background;
  Images headers;
  Images infoBox;
  Images infoStat;
  Images paginationBackground;
  Images paginationDotDisabled;
  Images paginationDotEnabled;
  Images border;
  Images alignmentImage;
  std::vector<Ref<Label>> texts;
};

// The detail screen's look for one element.
struct InfoSpritePack {
  // The element's name.
  std::string Name;
  const Sprite* background = nullptr;
  const Sprite* headerSprite = nullptr;
  const Sprite* infoBox = nullptr;
  const Sprite* infoStat = nullptr;
  const Sprite* paginationDot = nullptr;
  const Sprite* alignmentSprite = nullptr;
  Color borderColor;
  Color backgroundColor;
  Color textColor;
  Color paginationBackgroundColor;
  Color paginationDotDisabledColor;
  // Plays behind the big portrait.
  Ref<SceneObject> unitIconVFX;
};
