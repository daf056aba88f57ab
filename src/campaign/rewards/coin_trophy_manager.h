#pragma once

#include <memory>
#include <vector>

#include "core/events/event_manager.h"
#include "core/util/object_pool.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"

class Image;
class ProfileData;
class TweenAnimation;
struct ShowEndScreen_Event;

// Asks for coins and trophies to be flown to their counters and credited.
struct ShowTrail : GameEvent {
  ShowTrail(int trophyCount, int coinCount)
      : trophyCount(trophyCount), coinCount(coinCount), useTrophy(trophyCount > 0) {}

  int trophyCount;
  int coinCount;
  bool useTrophy;
};

// Flies coins and trophies to the menu's counters and credits them on the way. A match's gains wait
// here until the menu is back. Each fly owns its amounts and pays them once; what is still unpaid
// when the menu is left or the game quits is credited without the show.
class CoinTrophyManager : public Component {
 public:
  static inline Ref<CoinTrophyManager> Instance;

  std::vector<Ref<TweenAnimation>> coins;
  Template<Image> trophyPrefab;
  Ref<SceneObject> spawnPointTrophy;
  ProfileData* profile = nullptr;
  Ref<SceneObject> bg;
  // These have no say: each fly finds the counters by name.
  Vec2 coinsTarget;
  Vec2 trophyTarget;
  bool showRewards = false;

  // The next load of the main menu starts the match's fly.
  bool canStart = false;
  bool IsDone = false;
  // What the next StartAnimation takes with it.
  int coinsReward = 0;
  int trophyNr = 0;
  bool useTrophy = true;
  // The coins announced last, paid or not.
  int coinsNr = 0;

  Callback<> OnCompleted;
  Callback<> OnStarted;

  void StartAnimation();

  // Before the root, which saves on quitting.
  int ExecutionOrder() const override { return -10000; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override;

 protected:
  virtual void SetData(const ShowEndScreen_Event& event);

  std::string trophyCounter = "Trophy_Icon";

 private:
  // What a fly has yet to pay.
  struct Gains {
    int coins = 0;
    int trophies = 0;
  };
  using Fly = std::shared_ptr<Gains>;

  void Show(const ShowTrail& event);
  void OnSceneLoaded(const std::string& scene);
  void OnSceneUnloaded(const std::string& scene);

  Fly Owe(int coinCount, int trophyCount);
  Fly TakeNextGains();
  void PayCoins(Gains& gains);
  void PayTrophies(Gains& gains);
  void PayEverything();

  Routine WaitForMenu(Fly fly);
  Routine Play(Fly fly);
  Routine FlyCoins(Fly fly, bool endsTheFly);
  Routine FlyTrophies(Fly fly);
  void MarkDone();
  void ClearScreen();

  std::vector<Fly> unpaid;
  Fly matchGains;
  // Flies take turns with the coins on screen.
  bool flying = false;
  std::vector<Vec2> coinPlaces;
  std::vector<Tween> flights;
  std::optional<ObjectPool<Image>> objs;
  std::vector<Ref<Image>> flyingTrophies;
};

// The plainer fly of the menu's first layout. Nothing arms it, and no scene holds it.
class CoinAnimation : public CoinTrophyManager {
 public:
  CoinAnimation();

  Vec2 defaultPosition;

  void OnCreate() override {}
  void OnStart() override { SetPosition(defaultPosition); }

 protected:
  void SetData(const ShowEndScreen_Event& event) override;
};

// Lets a button start the fly.
class PlayCoinAnim : public Component {
 public:
  void PlayAnim();
};
