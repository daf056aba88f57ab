#include "tutorial/menu/lesson_retry.h"

#include "board/runtime_match_data.h"
#include "campaign/campaign_manager.h"
#include "campaign/menu/ui_campaign.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/rewards/coin_trophy_manager.h"
#include "core/tutorial_data.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

REGISTER(LessonRetry) { FIELDS(runtimeMatchData, uiCampaign, battleButton, tabMenu, panel, tabButtons, tabButton); }

namespace {
FTUE_Pointer& Hand() { return *TutorialCommonCanvas::Instance->pointerCanvas; }
}  // namespace

void LessonRetry::OnStart() {
  if (LessonAwaitsBattle()) StartRoutine(Begin());
}

bool LessonRetry::LessonAwaitsBattle() const {
  const std::shared_ptr<TutorialData>& saved = runtimeMatchData->tutorialData;
  if (!saved || saved->completed) return false;
  const Ref<TutorialSystem> tutorial = FindInScene<TutorialSystem>();
  const Ref<CampaignManager> campaign = CampaignManager::Instance;
  if (!tutorial || !tutorial->isPlaying || tutorial->data->completed || !campaign) return false;
  const Campaign_Node* node = campaign->selectedNode;
  return node && !node->SaveData->completed;
}

// As before every lesson of the menu, the gains of the last battle fly in first. The campaign tab has
// opened its chapter by then.
Routine LessonRetry::Begin() {
  co_await NextFrame();
  const Ref<CoinTrophyManager> fly = CoinTrophyManager::Instance;
  co_await Until([fly] { return !fly || !fly->canStart; });
  const Ref<CampaignManager> campaign = CampaignManager::Instance;
  Campaign_Config* chapter = campaign->selectedChapter;
  nodeIndex = chapter ? IndexOf(chapter->nodes, campaign->selectedNode) : -1;
  OpenTab();
  if (uiCampaign->selectedCampaign != chapter) uiCampaign->SelectChapter(chapter);
  guiding = true;
  PointAtNode();
}

void LessonRetry::PointAtNode() {
  if (!HasIndex(uiCampaign->instantiatedNodes, nodeIndex)) return Stop();
  const Ref<SceneObject> node = uiCampaign->instantiatedNodes[nodeIndex];
  if (!node) return;
  Follow(node, [this] {
    uiCampaign->SelectNode(nodeIndex);
    PointAtBattleButton();
  });
}

// The tap goes through the hand to the button, whose own action starts the battle.
void LessonRetry::PointAtBattleButton() {
  Follow(battleButton->object, nullptr);
  battleButton->onClick.Add(this, [this] {
    battleButton->onClick.RemoveAll(this);
    Stop();
  });
}

void LessonRetry::Follow(Ref<SceneObject> shown, Action onTap) {
  target = shown;
  Tweens::KillAllOn(Hand().HandRectTransform());
  Hand().SetPointerPosition(target, std::move(onTap), /*isInWorld=*/false);
  OnLateUpdate();
}

// Panels slide in, so the hand follows its target, and it hides while the player looks elsewhere. A
// battle panel closed unplayed sends it back to the node.
void LessonRetry::OnLateUpdate() {
  if (!guiding) return;
  // The map builds its node buttons anew when its chapter opens again.
  if (!target) {
    Hand().object->SetActive(false);
    return PointAtNode();
  }
  if (target == battleButton->object && !target->IsActive()) {
    battleButton->onClick.RemoveAll(this);
    return PointAtNode();
  }
  Hand().object->SetActive(target->IsActive());
  if (target->IsActive()) Hand().HandRectTransform()->SetPosition(target->WorldRect().Center());
}

void LessonRetry::Stop() {
  guiding = false;
  target = nullptr;
  if (TutorialCommonCanvas::Instance) Hand().object->SetActive(false);
}
