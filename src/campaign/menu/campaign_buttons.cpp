/*
 * Dresses the chapter entries and node buttons of the campaign from their save data. Both begin in
 * the locked look and the code here only ever adds the open look, so showing an entry as locked
 * again takes a fresh instance. Chapter setup also writes to the save data, which the campaign tab
 * relies on when it decides whether the next chapter opens.
 */
#include "campaign/menu/campaign_buttons.h"

#include "battle/zombies/creep.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/opponent_boss.h"
#include "engine/engine.h"

REGISTER(UICampaignChapter) {
  FIELDS(icon, background, lockIcon, starsCount, starsObject, unlockedIcon, unlockedBackground, button, chapterName,
         lockedIcon, lockedBackground);
}

REGISTER(UICampaignNode) {
  FIELDS(playBtn, nodeTitle, lockedIcon, bossIcon, stars, unlockedIconSprite, starsFilled, lockedScale, unlockedScale,
         beacon, rewardsContainer, rewardsPrefab);
}

void UICampaignChapter::Init(Campaign_Config* chapter, Action onClick, int progress) {
  chapterNode = chapter;
  const auto isCompleted = [](const Campaign_Node* node) { return node->SaveData->completed; };
  // The flag is only set, never cleared. A chapter without nodes counts as completed too, since
  // all_of is true for an empty list.
  if (std::ranges::all_of(chapter->nodes, isCompleted)) chapter->SaveData->completed = true;
  starsCount->text = fmt::format("{}/{}", progress, chapter->TotalProgress());
  if (chapter->SaveData->unlocked) Unlock();
  // Locked chapters get the handler as well; UICampaign::SelectChapter is what turns their clicks
  // away.
  button->onClick.Add(this, std::move(onClick));
}

void UICampaignChapter::Unlock() {
  icon->sprite = unlockedIcon;
  icon->grey = false;
  background->sprite = unlockedBackground;
  starsObject->SetActive(true);
  lockIcon->SetActive(false);
}

void UICampaignNode::Init(const Campaign_Node* node, const std::string& title, Action onPlay, bool unlocked) {
  Init(title, std::move(onPlay), unlocked);
  if (bossIcon) bossIcon->sprite = node->finalBoss->bossData->sprite;
  if (unlocked || node->SaveData->completed) Unlock(node);
  if (beacon) beacon->SetActive(unlocked && !node->SaveData->completed);
}

void UICampaignNode::Init(const std::string& title, Action onPlay, bool unlocked) {
  playBtn->onClick.Add(this, std::move(onPlay));
  playBtn->object->SetActive(unlocked);
  if (nodeTitle) nodeTitle->text = title;
  object->scale = unlocked ? unlockedScale : lockedScale;
}

void UICampaignNode::Unlock(const Campaign_Node* node) {
  lockedIcon->sprite = unlockedIconSprite;
  lockedIcon->grey = false;
  // The smaller count wins: 3 stars won on a button with 2 images fills 2.
  for (int i = 0; i < std::min(node->SaveData->winStars, Count(stars)); ++i) stars[i]->sprite = starsFilled;
  if (bossIcon) bossIcon->grey = false;
}
