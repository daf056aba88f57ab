#pragma once

#include <vector>

#include "campaign/model/campaign_config.h"
#include "engine/assets/template.h"

class AllReward;
class Campaign_Node;
class Canvas;
class Image;
class ScrollView;
class UI_TabButton;
class UI_TabButtons;
class UICampaignBattlePrepMenu;
class UICampaignChapter;
class UICampaignNode;
class UIPanel;
class UITabMenu;

// The campaign tab: a list of chapters, and the map of the one that is open.
class UICampaign : public Component {
 public:
  Ref<UIPanel> panel;
  Ref<UITabMenu> tabMenu;
  Ref<UI_TabButtons> tabButtons;
  Ref<UI_TabButton> tabButton;
  std::vector<Campaign_Config*> campaigns;
  // One for each of `campaigns`.
  std::vector<Ref<UICampaignChapter>> chapters;
  Template<UICampaignNode> nodePrefab;
  Template<UICampaignNode> finalNodePrefab;
  Ref<UICampaignBattlePrepMenu> battlePrepMenu;
  Ref<Image> backgroundImage;
  // The chapter list and the map.
  Ref<SceneObject> campaignPanel;
  Ref<SceneObject> nodesPanel;
  Ref<ScrollView> mapScroll;
  // Child i holds the button of node i.
  Ref<SceneObject> nodeParent;
  // By ArenaType.
  std::vector<Ref<SceneObject>> paths;
  // Optional, and left as authored.
  Ref<AllReward> rewardsPanel;
  Ref<SceneObject> campaignParent;

  Campaign_Config* selectedCampaign = nullptr;
  Campaign_Node* selectedNode = nullptr;
  // The node buttons of the open chapter.
  std::vector<Ref<SceneObject>> instantiatedNodes;

  Ref<SceneObject> FirstNode() const { return instantiatedNodes.empty() ? nullptr : instantiatedNodes.front(); }
  void Show();
  // Opens the chapter if it is unlocked, and makes it the campaign's selection.
  void SelectChapter(int index);
  // Only opens it.
  void SelectChapter(Campaign_Config* chapter);
  // Opens the battle preparation for a node of the open chapter.
  void SelectNode(int index);
  void Back();
  void ChangePath(ArenaType type);

  // After the menu has opened its starting tab, which a return from a battle overrules.
  int ExecutionOrder() const override { return 1; }
  void OnStart() override;

 private:
  void ReturnFromBattle();
  void MakeNodeButtons();
  void ScrollToFurthestNode();
  void ShowChapterList();
  Ref<Canvas> TabCanvas() const;

  Ref<SceneObject> currentPath;
};
