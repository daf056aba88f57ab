#pragma once

#include "engine/scene/scene_object.h"

class BoosterInventory;
class Canvas;
class Image;
class ImagesContainer;
class Label;
class LeaderboardData;
class PlayerDeckUI;
class PlayerPanelUI;
class ProfileData;
class RuntimeMatchData;
class UIPanel;
class UnitsInventory;

// A panel that appears when the search for an opponent begins and follows its progress.
class UIMatchmakingBase : public Component {
 public:
  ProfileData* profileHolder = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ref<UIPanel> matchmakingPanel;
  Ref<Label> playerName;
  Ref<Label> playerTrophies;
  Ref<Image> playerAvatar;
  Ref<Label> opponentName;
  Ref<Label> opponentTrophies;
  Ref<Image> opponentAvatar;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void UpdatePanel();

 private:
  void OnMatchStateUpdate();
};

// The search screen. Every PvP opponent is a bot: this gives it a name from the leaderboard,
// trophies near the player's, a deck and a booster, shows the pair and asks for the match.
class UIMatchmaking : public UIMatchmakingBase {
 public:
  Ref<Canvas> canvas;
  ImagesContainer* avatarImages = nullptr;
  LeaderboardData* opponentsList = nullptr;
  Ref<SceneObject> matchMakingAnim;
  Ref<SceneObject> matchFoundAnim;
  Ref<SceneObject> searchingPanel;
  Ref<SceneObject> opponentPanel;
  Ref<SceneObject> cancelButton;
  Ref<PlayerDeckUI> playerDeck;
  Ref<PlayerDeckUI> opponentDeck;
  Ref<PlayerPanelUI> playerPanelUI;
  Ref<PlayerPanelUI> opponentPanelUI;
  UnitsInventory* inventory = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  Ref<Image> playerBooster;
  Ref<SceneObject> playerBoosterObject;
  Ref<Image> opponentBooster;
  Ref<SceneObject> opponentBoosterObject;
  // The search is on and can still be cancelled.
  bool isOpened = false;

  void CancelSearching();

  void OnStart() override;

 protected:
  void UpdatePanel() override;

 private:
  Routine LookingForOpponent();
  Routine OpponentFound();
  void MakeUpOpponent();
  void PickOpponentBooster();
  void SetMatchMakingAnim(bool set);
  void SetMatchFoundAnim(bool set);

  float startedTime = 0;
  RoutineHandle searchingRoutine;
};
