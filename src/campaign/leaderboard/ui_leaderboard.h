/*
 * Ranks the player among the rivals by trophies each time the tab is enabled. ShowLeaderboardData
 * sorts the shared rival list in place and writes the ranks into it, and OnDestroy has it saved.
 * The player's own row is made for the showing and never enters that list.
 */
#pragma once

#include "engine/assets/template.h"

class Image;
class ImagesContainer;
class Label;
class LeaderboardData;
class ProfileData;
struct LeaderboardPlayerData;
struct Sprite;

// One row of the leaderboard, dressed by its rank.
class UILeaderboardItem : public Component {
 public:
  const Sprite* firstRankImage = nullptr;
  const Sprite* secondRankImage = nullptr;
  const Sprite* thirdRankImage = nullptr;
  const Sprite* bronzeBackground = nullptr;
  const Sprite* silverBackground = nullptr;
  const Sprite* goldBackground = nullptr;
  const Sprite* normalBackground = nullptr;
  const Sprite* playerBackground = nullptr;
  Color bronzeTrophiesColor;
  Color silverTrophiesColor;
  Color goldTrophiesColor;
  Color normalTrophiesColor;
  Color playerTrophiesColor;
  Color goldNameColor;
  Color silverNameColor;

  Ref<Label> rankText;
  Ref<Image> rankImage;
  Ref<Image> avatarImage;
  Ref<Label> nameText;
  Ref<Label> trophyCount;
  Ref<Image> trophyBackground;
  // Has to be set before Set or SetRank, which read it. It changes the look only from rank 4 on,
  // since medals come first.
  bool isPlayer = false;
  Ref<Image> backgroundImage;
  ImagesContainer* avatarImages = nullptr;

  void Set(const LeaderboardPlayerData& row);
  void SetRank(int rank);

 private:
  void Dress(const Sprite* medal, const Sprite* background, Color trophies, Color name);
};

// The Ranks tab: the top ten, and under them the player's own row unless it is among them.
class UILeaderboard : public Component {
 public:
  Template<UILeaderboardItem> leaderboardItem;
  Ref<UILeaderboardItem> player;
  ProfileData* profileData = nullptr;
  LeaderboardData* leaderboardDataContainer = nullptr;
  Ref<SceneObject> rootLeaderList;
  // Optional, and left as authored.
  Ref<SceneObject> playerContainer;

  // A rival with equal trophies ranks ahead: against 900, 700, 700 and 400, a player with 700
  // comes 4th and the last rival 5th.
  void ShowLeaderboardData();

  void OnEnable() override { ShowLeaderboardData(); }
  void OnDisable() override;
  void OnDestroy() override;
};
