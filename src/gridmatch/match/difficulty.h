#pragma once

#include "board/grid/grid_pattern.h"
#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

class MiniBoosterSettings;

enum class FirstPlayer { You = 0, Opponent = 1, Random = 2 };

// The size and length of an order match.
class DifficultyManagerBase : public Asset {
 public:
  Callback<> OnSettingsChanged;

  virtual int CurrentGridSize() const { return 0; }
  virtual int CurrentMaxNoCustomers() const { return 0; }
  virtual GridPattern::Type CurrentGridPattern() const { return GridPattern::Type::Rows; }
  // Seconds.
  virtual int TurnTime() const { return 0; }
  // With 0 the match never ends.
  virtual int NoRounds() const { return 0; }
  virtual std::string LevelSettingsTag() const { return {}; }
  virtual ::FirstPlayer FirstPlayer() const { return ::FirstPlayer::You; }
  virtual bool CanBePlayedInMultiplayer() const { return false; }
};

// One fixed set of settings.
class DifficultyManager : public DifficultyManagerBase {
 public:
  int gridSize = 0;
  int noCustomers = 0;
  int maxNoItemsInOrders = 0;
  GridPattern::Type gridPattern = GridPattern::Type::Rows;
  int turnTime = 0;
  int noRounds = 0;
  std::string levelSettingTag;

  int CurrentGridSize() const override { return gridSize; }
  int CurrentMaxNoCustomers() const override { return noCustomers; }
  GridPattern::Type CurrentGridPattern() const override { return gridPattern; }
  int TurnTime() const override { return turnTime; }
  int NoRounds() const override { return noRounds; }
  std::string LevelSettingsTag() const override { return levelSettingTag; }
};

// A table of settings, from which the host picks a row to suit the player's experience.
class GameDifficultyManger : public DifficultyManagerBase {
 public:
  // An asset, so that content can name a row as the current one. A blank row makes a playable
  // match, and stands in while no row is current.
  struct DifficultyVariationItem : Asset {
    bool UseTrophyCount = false;
    bool UseMatchCount = false;
    // From x up to but excluding y.
    Vec2 TrophyRange;
    Vec2 MatchRange;
    int GridSize = 4;
    int TurnTime = 30;
    int NoRounds = 3;
    int MaxNoCustomers = 3;
    std::string LevelSettingsTag = "Default";
    ::FirstPlayer FirstPlayer = ::FirstPlayer::You;
    bool CanBePlayedInMultiplayer = false;
    ::GridPattern::Type GridPattern = ::GridPattern::Type::Rows;
    ::MiniBoosterSettings* miniBoosterSettings = nullptr;
  };

  std::vector<DifficultyVariationItem*> difficultyVariation;
  DifficultyVariationItem* currentVariationSettings = nullptr;

  int CurrentGridSize() const override { return Row().GridSize; }
  int CurrentMaxNoCustomers() const override { return Row().MaxNoCustomers; }
  GridPattern::Type CurrentGridPattern() const override { return Row().GridPattern; }
  int TurnTime() const override { return Row().TurnTime; }
  int NoRounds() const override { return Row().NoRounds; }
  std::string LevelSettingsTag() const override { return Row().LevelSettingsTag; }
  ::FirstPlayer FirstPlayer() const override { return Row().FirstPlayer; }
  bool CanBePlayedInMultiplayer() const override { return Row().CanBePlayedInMultiplayer; }
  // Null when the row has no mini-boosters.
  ::MiniBoosterSettings* MiniBoosterSettings() const { return Row().miniBoosterSettings; }

  // Tells nobody.
  void SetCurrentVariation(int trophyCount, int matchCount);
  // False outside the table; past its end the last row is taken, silently.
  bool SetCurrentSettings(int index);
  int GetCurrentSettingsIndex() const;

 private:
  const DifficultyVariationItem& Row() const { return currentVariationSettings ? *currentVariationSettings : blankRow; }

  DifficultyVariationItem blankRow;
};
