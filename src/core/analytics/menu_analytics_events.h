/*
 * Small messages for the event bus in which the class itself is the main information: many carry
 * no data, and a listener knows what happened from the type it subscribed to. Those with data
 * receive it through a constructor that moves texts in and stores numbers unchecked.
 */
#pragma once

#include <string>

#include "core/events/event_manager.h"

// What analytics is told about the launch, the menus and the store.

struct FIRST_LAUNCH : GameEvent {};

struct DEVICE_DETAILS : GameEvent {
  DEVICE_DETAILS(std::string deviceType, std::string deviceName)
      : deviceType(std::move(deviceType)), deviceName(std::move(deviceName)) {}

  std::string deviceType;
  std::string deviceName;
};

struct GAMELAUNCH : GameEvent {};

struct SPLASH_SCREEN : GameEvent {
  SPLASH_SCREEN(float duration, bool fisrtTime) : duration(duration), fisrtTime(fisrtTime) {}

  float duration;
  bool fisrtTime;
};

struct HOME_SCREEN_LAUNCH : GameEvent {};
struct PRIVACY_POLICY_ACCEPT : GameEvent {};
struct HOME_CLICK : GameEvent {};
struct STORE_CLICK : GameEvent {};
struct PVP_CLICK : GameEvent {};
struct CAMPAIGN_CLICK : GameEvent {};
struct LEADERBOARD_CLICK : GameEvent {};
struct PVP_UNLOCK : GameEvent {};
struct APP_PAUSE_STATUS : GameEvent {};
struct POPUP_OPEN : GameEvent {};
struct POPUP_ACTION : GameEvent {};
struct LEAGUE_BADGE_CLICK : GameEvent {};

struct PVP_PLAY : GameEvent {
  explicit PVP_PLAY(std::string matchID) : matchID(std::move(matchID)) {}

  std::string matchID;
};

struct ADD_COINS_CLICK : GameEvent {
  ADD_COINS_CLICK(std::string screenName, int coins) : ScreenName(std::move(screenName)), Coins(coins) {}

  std::string ScreenName;
  int Coins;
};

struct PROGRESSION_MAP_CLICK : GameEvent {
  // The text between the two ints does not protect them: arenaNumber and trophyCount can be
  // swapped without a compile error.
  PROGRESSION_MAP_CLICK(int arenaNumber, std::string arenaName, int trophyCount)
      : arenaNumber(arenaNumber), arenaName(std::move(arenaName)), trophyCount(trophyCount) {}

  int arenaNumber;
  std::string arenaName;
  int trophyCount;
};

struct TRAINING_CAMP_CLICK : GameEvent {
  // Being explicit, it keeps a bare bool, or a number or pointer that converts to one, from
  // turning into an event unnoticed.
  explicit TRAINING_CAMP_CLICK(bool accept) : accept(accept) {}

  bool accept;
};

struct SETTINGS_MUSIC_TOGGLE : GameEvent {
  explicit SETTINGS_MUSIC_TOGGLE(bool Musin_On) : Musin_On(Musin_On) {}

  bool Musin_On;
};

struct SETTINGS_SOUND_TOGGLE : GameEvent {
  explicit SETTINGS_SOUND_TOGGLE(bool Sound_On) : Sound_On(Sound_On) {}

  bool Sound_On;
};

struct FTUE_SKIP : GameEvent {
  explicit FTUE_SKIP(int stepID) : stepID(stepID) {}

  int stepID;
};

struct CMP_CHAPTER_SELECT : GameEvent {
  // Progress and total stay two plain numbers, such as 3 and 10. No ratio is computed, so a total
  // of 0 divides nothing here.
  CMP_CHAPTER_SELECT(std::string chapter, int chapterProgress, int chapterTotalProgress)
      : chapter(std::move(chapter)), chapterProgress(chapterProgress), chapterTotalProgress(chapterTotalProgress) {}

  std::string chapter;
  int chapterProgress;
  int chapterTotalProgress;
};

struct CMP_NODE_SELECT : GameEvent {
  // Has no match id, unlike the campaign match events that carry the same chapter and node.
  CMP_NODE_SELECT(std::string chapter, std::string node) : chapter(std::move(chapter)), node(std::move(node)) {}

  std::string chapter;
  std::string node;
};

struct STORE_CHEST_COLLECT_ITEM : GameEvent {
  // Parameters and members share names. In the initialiser list the name in parentheses is the
  // parameter; a constructor body reading Reward_Type would get the moved-from parameter, not the
  // member.
  STORE_CHEST_COLLECT_ITEM(int rewardIndex, std::string Reward_Type, std::string Reward_Name, int Reward_Value)
      : RewardIndex(rewardIndex),
        Reward_Type(std::move(Reward_Type)),
        Reward_Name(std::move(Reward_Name)),
        Reward_Value(Reward_Value) {}

  int RewardIndex;
  std::string Reward_Type;
  std::string Reward_Name;
  int Reward_Value;
};

struct STORE_DAILY_REWARD : GameEvent {
  STORE_DAILY_REWARD(std::string Reward_Type, int Reward_Quantity)
      : Reward_Type(std::move(Reward_Type)), Reward_Quantity(Reward_Quantity) {}

  std::string Reward_Type;
  int Reward_Quantity;
};

struct FEEDBACK_REWARD : GameEvent {
  // The amount is a float, so fractions survive, while STORE_DAILY_REWARD takes whole numbers.
  FEEDBACK_REWARD(std::string rewardType, float amount) : rewardType(std::move(rewardType)), amount(amount) {}

  std::string rewardType;
  float amount;
};
