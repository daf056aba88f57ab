#include "campaign/leaderboard/ui_leaderboard.h"

#include "campaign/leaderboard/leaderboard_data.h"
#include "core/profile/profile.h"
#include "core/ui/images_container.h"
#include "engine/engine.h"

REGISTER(UILeaderboardItem) {
  FIELDS(firstRankImage, secondRankImage, thirdRankImage, bronzeBackground, silverBackground, goldBackground,
         normalBackground, playerBackground, bronzeTrophiesColor, silverTrophiesColor, goldTrophiesColor,
         normalTrophiesColor, playerTrophiesColor, goldNameColor, silverNameColor, rankText, rankImage, avatarImage,
         nameText, trophyCount, trophyBackground, isPlayer, backgroundImage, avatarImages);
}
REGISTER(UILeaderboard) {
  FIELDS(leaderboardItem, player, profileData, leaderboardDataContainer, rootLeaderList, playerContainer);
  METHODS(ShowLeaderboardData);
}

namespace {
constexpr int kShownRows = 10;
constexpr int kPlayerAvatar = 50;
// So far past its end that the scroll view puts the list back at its top.
constexpr Vec2 kScrollToTop{0, -10000};
}  // namespace

void UILeaderboardItem::Set(const LeaderboardPlayerData& row) {
  SetRank(row.rank);
  avatarImage->sprite = avatarImages->GetImageWithId(row.avatarId);
  nameText->text = row.playerName;
  trophyCount->SetNumber(row.trophies);
}

void UILeaderboardItem::SetRank(int rank) {
  rankText->SetNumber(rank);
  if (rank == 1) return Dress(firstRankImage, goldBackground, goldTrophiesColor, goldNameColor);
  if (rank == 2) return Dress(secondRankImage, silverBackground, silverTrophiesColor, silverNameColor);
  if (rank == 3) return Dress(thirdRankImage, bronzeBackground, bronzeTrophiesColor, kWhite);
  if (isPlayer) return Dress(nullptr, playerBackground, playerTrophiesColor, kWhite);
  Dress(nullptr, normalBackground, normalTrophiesColor, kWhite);
}

void UILeaderboardItem::Dress(const Sprite* medal, const Sprite* background, Color trophies, Color name) {
  rankImage->sprite = medal;
  rankImage->object->SetActive(medal != nullptr);
  // A medal carries its own digit.
  rankText->object->SetActive(medal == nullptr);
  backgroundImage->sprite = background;
  trophyBackground->color = trophies;
  nameText->color = name;
}

void UILeaderboard::ShowLeaderboardData() {
  for (const Ref<SceneObject>& old : rootLeaderList->Children()) DestroyNow(old);

  std::vector<LeaderboardPlayerData>& rivals = leaderboardDataContainer->Players();
  std::ranges::stable_sort(rivals, std::greater(), &LeaderboardPlayerData::trophies);
  LeaderboardPlayerData own{.rank = 1,
                            .avatarId = kPlayerAvatar,
                            .playerName = "YOU",
                            .trophies = profileData->OnlineData().GetInt(OnlineDataFields::Trophies),
                            .country = "Unknown"};
  for (int i = 0; i < Count(rivals); ++i) {
    const bool ahead = rivals[i].trophies >= own.trophies;
    rivals[i].rank = ahead ? i + 1 : i + 2;
    if (ahead) ++own.rank;
  }

  const int shown = std::min(kShownRows, Count(rivals));
  player->Set(own);
  player->object->SetActive(own.rank > shown);
  for (int rank = 1; rank <= shown; ++rank) {
    const Ref<UILeaderboardItem> row = Instantiate(leaderboardItem, rootLeaderList);
    row->isPlayer = rank == own.rank;
    row->Set(row->isPlayer ? own : rivals[rank < own.rank ? rank - 1 : rank - 2]);
  }
  rootLeaderList->anchoredPosition += kScrollToTop;
}

void UILeaderboard::OnDisable() {
  if (player) player->object->SetActive(true);
}

void UILeaderboard::OnDestroy() { leaderboardDataContainer->SaveLeaderboardData(); }
