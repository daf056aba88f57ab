#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

class Button;
class Campaign_Config;
class Campaign_Node;
class Image;
class Label;
struct Sprite;

// A chapter in the campaign's list. It is authored in its locked look.
class UICampaignChapter : public Component {
 public:
  Ref<Image> icon;
  Ref<Image> background;
  Ref<SceneObject> lockIcon;
  Ref<Label> chapterName;
  Ref<Label> starsCount;
  Ref<SceneObject> starsObject;
  const Sprite* lockedIcon = nullptr;
  const Sprite* lockedBackground = nullptr;
  const Sprite* unlockedIcon = nullptr;
  const Sprite* unlockedBackground = nullptr;
  Ref<Button> button;

  Campaign_Config* chapterNode = nullptr;

  // Also marks the chapter completed, once all of its nodes are.
  void Init(Campaign_Config* chapter, Action onClick, int progress);
  void Unlock();
};

// A node on a chapter's map. It is authored in its locked look.
class UICampaignNode : public Component {
 public:
  Ref<Button> playBtn;
  Ref<Label> nodeTitle;
  // The disc that it stands on.
  Ref<Image> lockedIcon;
  Ref<Image> bossIcon;
  std::vector<Ref<Image>> stars;
  const Sprite* unlockedIconSprite = nullptr;
  const Sprite* starsFilled = nullptr;
  Vec2 lockedScale{1, 1};
  Vec2 unlockedScale{1, 1};
  // Shown while it is the next one to win.
  Ref<SceneObject> beacon;
  // Optional, and left as authored.
  Ref<SceneObject> rewardsContainer;
  Template<> rewardsPrefab;

  void Init(const Campaign_Node* node, const std::string& title, Action onPlay, bool unlocked);
  void Init(const std::string& title, Action onPlay, bool unlocked);
  void Unlock(const Campaign_Node* node);
};
