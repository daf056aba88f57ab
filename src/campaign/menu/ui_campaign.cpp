/*
 * Runs the campaign tab, from the chapter list through a chapter's map to the battle preparation
 * menu. At start it updates which chapters are unlocked and, after a campaign battle, brings the
 * player back to this tab. Opening a chapter rebuilds its node buttons and replaces the list with
 * the map; picking a node passes the choice to CampaignManager and sets up the preparation menu.
 * Panel events announce each of these steps, with callbacks that undo them.
 */
#include "campaign/menu/ui_campaign.h"

#include "campaign/campaign_manager.h"
#include "campaign/menu/campaign_buttons.h"
#include "campaign/menu/ui_campaign_battle_prep_menu.h"
#include "campaign/model/campaign_node.h"
#include "campaign/rewards/all_reward.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/ui/panel_events.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "engine/engine.h"

REGISTER(UICampaign) {
  FIELDS(panel, tabMenu, tabButtons, tabButton, campaigns, chapters, nodePrefab, finalNodePrefab, battlePrepMenu,
         backgroundImage, campaignPanel, nodesPanel, mapScroll, nodeParent, paths, rewardsPanel, campaignParent);
  METHODS(Show, Back);
}

namespace {
// The first node is always open; node 3, for example, needs node 2 completed.
bool IsPlayable(const Campaign_Config& chapter, int nodeIndex) {
  return nodeIndex == 0 || chapter.nodes.at(nodeIndex - 1)->SaveData->completed;
}
}  // namespace

void UICampaign::OnStart() {
  // ChangePath hides this one before it shows another, so path 0 has to be the one that is visible
  // at first.
  currentPath = paths.at(0);
  for (int i = 0; i < std::min(Count(campaigns), Count(chapters)); ++i) {
    // The order matters. Init of the chapter before, one turn earlier, may just have marked it
    // completed, and Init of this one reads the unlocked flag. So winning the last open node of
    // chapter 0 opens chapter 1 in the same pass.
    if (i > 0 && campaigns[i - 1]->SaveData->completed) campaigns[i]->SaveData->unlocked = true;
    chapters[i]->Init(campaigns[i], [this, i] { SelectChapter(i); }, campaigns[i]->Progress());
  }
  const Ref<CampaignManager> manager = CampaignManager::Instance;
  if (manager->rewardToBeClaimed) manager->ResetData();
  if (manager->lastMatchWasCampaign) ReturnFromBattle();
}

void UICampaign::ReturnFromBattle() {
  const Ref<CampaignManager> manager = CampaignManager::Instance;
  // After the win that ends a chapter its map is not reopened. A loss on the last node still leads
  // back to the map.
  const bool finishedChapter = manager->selectedNode->lastNode && manager->won;
  if (!finishedChapter) SelectChapter(manager->selectedChapter);
  tabMenu->ShowPanel(panel);
  tabButtons->ClickedButton(tabButton);
  // Cleared so that the next start of the menu does not jump to this tab again.
  manager->lastMatchWasCampaign = false;
}

void UICampaign::Show() { panel->Show(); }

void UICampaign::SelectChapter(int index) {
  if (!HasIndex(campaigns, index)) return Log::Error("There is no Campaign with index {}", index);
  selectedCampaign = campaigns[index];
  // A locked chapter ends here: no map opens, and SetCampaignChapter is not called.
  if (!selectedCampaign->SaveData->unlocked) return;
  SelectChapter(selectedCampaign);
  CampaignManager::Instance->SetCampaignChapter(selectedCampaign);
}

void UICampaign::SelectChapter(Campaign_Config* chapter) {
  // Set first, because the button and scroll helpers read the chapter from this field. The buttons
  // must also exist before the scrolling, which looks for its target among them.
  selectedCampaign = chapter;
  MakeNodeButtons();
  campaignPanel->SetActive(false);
  nodesPanel->SetActive(true);
  backgroundImage->sprite = chapter->background;
  ChangePath(chapter->arenaType);
  ScrollToFurthestNode();
  EventManager::Raise(CMP_CHAPTER_SELECT(chapter->campaignName, chapter->Progress(), chapter->TotalProgress()));
  EventManager::Raise(DisplayPanel(nodesPanel->name, nodesPanel, TabCanvas(), {}, [this] { ShowChapterList(); }));
}

void UICampaign::MakeNodeButtons() {
  for (const Ref<SceneObject>& button : instantiatedNodes) Destroy(button);
  instantiatedNodes.clear();

  const Ref<CampaignManager> manager = CampaignManager::Instance;
  const std::vector<Campaign_Node*>& nodes = selectedCampaign->nodes;
  // Each button needs a child to sit on: 12 nodes on 10 children give 10 buttons, and none of them
  // uses the final prefab, as that goes by the node count.
  for (int i = 0; i < std::min(Count(nodes), nodeParent->ChildCount()); ++i) {
    const bool isLast = i == Count(nodes) - 1;
    const Ref<UICampaignNode> button = Instantiate(isLast ? finalNodePrefab : nodePrefab, nodeParent->Child(i));
    button->object->SetLocalPosition({});
    button->Init(nodes[i], std::to_string(i + 1), [this, i] { SelectNode(i); }, IsPlayable(*selectedCampaign, i));
    instantiatedNodes.push_back(button->object);
    if (manager->isFirstTime && manager->nodeIndex + 1 == i) {
      manager->isFirstTime = false;
      Log::Error("Showing vfx on node {}", i);
    }
  }
}

void UICampaign::ScrollToFurthestNode() {
  // Walks back from the last button to the nearest playable node. With four nodes and the first
  // two completed, 3 is closed and 2 is open, so it stops at 2. Node 0 is always playable, which
  // ends the loop.
  int furthest = Count(instantiatedNodes) - 1;
  if (furthest < 0) return;
  while (!IsPlayable(*selectedCampaign, furthest)) --furthest;
  mapScroll->StopMovement();
  mapScroll->SetVerticalPosition(mapScroll->PositionCentering(*instantiatedNodes[furthest]).y);
}

void UICampaign::SelectNode(int index) {
  if (!selectedCampaign) return Log::Error("There is no campaign selected");
  if (!HasIndex(selectedCampaign->nodes, index)) {
    return Log::Error("There is no Node in Selected Campaign with index {}", index);
  }
  selectedNode = selectedCampaign->nodes[index];
  CampaignManager::Instance->SetCampaignNode(selectedNode, true);
  CampaignManager::Instance->nodeIndex = index;

  // The callbacks below capture this reference, so they do not depend on the tab itself.
  const Ref<UICampaignBattlePrepMenu> menu = battlePrepMenu;
  menu->Init(selectedCampaign->campaignName, index, selectedCampaign->arenaIndex, selectedCampaign);
  EventManager::Raise(CMP_NODE_SELECT(selectedCampaign->campaignName, selectedNode->nodeName));
  EventManager::Raise(DisplayPanel(
      menu->object->name, menu->object, TabCanvas(), [menu] { menu->ShowPanel(); }, [menu] { menu->ClosePanel(); }));
}

void UICampaign::Back() {
  // From the map this goes back to the list; from the list it hides the list.
  if (!nodesPanel->ActiveSelf()) return campaignPanel->SetActive(false);
  ShowChapterList();
  // The name must match the one given to DisplayPanel when the map was opened.
  EventManager::Raise(ClosePanel(nodesPanel->name));
}

void UICampaign::ShowChapterList() {
  nodesPanel->SetActive(false);
  campaignPanel->SetActive(true);
}

void UICampaign::ChangePath(ArenaType type) {
  // Hiding comes first, so choosing the same type again still leaves its path shown.
  if (currentPath) currentPath->SetActive(false);
  currentPath = paths.at(static_cast<int>(type));
  currentPath->SetActive(true);
}

// Tells the back key whether this tab is the one on screen.
Ref<Canvas> UICampaign::TabCanvas() const { return panel->object->GetComponent<Canvas>(); }
