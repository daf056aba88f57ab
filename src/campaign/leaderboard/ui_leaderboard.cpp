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
// A row has room for about this many letters. A name is cut there, for laying out a text costs in step
// with its length, however little of it fits.
constexpr int kLongestShownName = 20;
constexpr char kEllipsis[] = "\u2026";

std::string ShownName(std::string_view name) {
  size_t end = 0;
  for (int letters = 0; letters < kLongestShownName && end < name.size(); ++letters) Text::NextCharacter(name, end);
  if (end == name.size()) return std::string(name);
  return std::string(name.substr(0, end)) + kEllipsis;
}
}  // namespace

void UILeaderboardItem::Set(const LeaderboardPlayerData& row) {
  SetRank(row.rank);
  avatarImage->sprite = avatarImages->GetImageWithId(row.avatarId);
  nameText->text = ShownName(row.playerName);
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
  // The rows of the last showing are dressed anew: destroyed ones would stay in memory until the menu
  // scene is left, and a player may show the tab again and again before that.
  std::vector<Ref<UILeaderboardItem>> rows;
  for (const Ref<SceneObject>& child : rootLeaderList->Children()) {
    const Ref<UILeaderboardItem> row = child->GetComponent<UILeaderboardItem>();
    if (row && Count(rows) < shown) {
      rows.push_back(row);
    } else {
      DestroyNow(child);
    }
  }
  while (Count(rows) < shown) rows.push_back(Instantiate(leaderboardItem, rootLeaderList));
  for (int rank = 1; rank <= shown; ++rank) {
    const Ref<UILeaderboardItem>& row = rows[rank - 1];
    row->isPlayer = rank == own.rank;
    row->Set(row->isPlayer ? own : rivals[rank < own.rank ? rank - 1 : rank - 2]);
  }
  rootLeaderList->anchoredPosition += kScrollToTop;
}

void UILeaderboard::OnDisable() {
  if (player) player->object->SetActive(true);
}

void UILeaderboard::OnDestroy() { leaderboardDataContainer->SaveLeaderboardData(); }
