/*
 * Credits coins and trophies while flying them to their counters. Owe puts each pair of amounts
 * into a shared record listed in unpaid, and Play shows the records one at a time. Paying swaps an
 * amount for zero, so whichever comes first, the fly or PayEverything, credits it and the other
 * finds nothing. ShowTrail leads straight to Play, while a match's gains wait in matchGains until
 * the menu loads with canStart set, and then pass through WaitForMenu.
 */
#include "campaign/rewards/coin_trophy_manager.h"

#include "battle/match/match_events.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "core/util/singleton.h"
#include "engine/engine.h"

REGISTER(CoinTrophyManager) {
  FIELDS(coins, trophyPrefab, spawnPointTrophy, profile, bg, coinsTarget, trophyTarget, showRewards);
}
REGISTER(CoinAnimation, CoinTrophyManager) { FIELDS(defaultPosition); }
REGISTER(PlayCoinAnim) { METHODS(PlayAnim); }

namespace {
constexpr char kMenuScene[] = "Main-UI";
constexpr char kCoinCounter[] = "PP_Coins_Icon";
constexpr float kMenuSettleSeconds = 1;
constexpr float kCoinFlightSeconds = 0.5f;
constexpr float kTrophyFlightSeconds = 0.25f;
constexpr float kTrophyGapSeconds = 0.05f;
constexpr int kPooledTrophies = 15;
constexpr int kDefaultCoins = 200;

// Where there is no such counter, things fly off the top of the screen.
Vec2 CounterPosition(std::string_view name) {
  const Ref<SceneObject> counter = FindObject(name);
  // The top is at full height: a screen of 1000 by 800 gives 500, 800.
  return counter ? counter->Position() : Screen::Size() * Vec2{0.5f, 1};
}
}  // namespace

void CoinTrophyManager::OnCreate() { KeepFirstInstance(Instance, this); }

void CoinTrophyManager::OnEnable() {
  // SetData is virtual, so a call through this pointer reaches the override in CoinAnimation.
  EventManager::AddListener(this, &CoinTrophyManager::SetData);
  EventManager::AddListener(this, &CoinTrophyManager::Show);
  Scenes::onLoaded.Add(this, &CoinTrophyManager::OnSceneLoaded);
  Scenes::onUnloaded.Add(this, &CoinTrophyManager::OnSceneUnloaded);
}

void CoinTrophyManager::OnDisable() {
  EventManager::RemoveListener(this, &CoinTrophyManager::SetData);
  EventManager::RemoveListener(this, &CoinTrophyManager::Show);
  Scenes::onLoaded.RemoveAll(this);
  Scenes::onUnloaded.RemoveAll(this);
}

void CoinTrophyManager::OnQuit() { PayEverything(); }

void CoinTrophyManager::SetData(const ShowEndScreen_Event& event) {
  coinsNr = event.coins;
  // The record is in unpaid as well, so PayEverything credits it even if no fly ever takes it.
  matchGains = Owe(event.coins, event.trophies);
  IsDone = false;
}

void CoinTrophyManager::Show(const ShowTrail& event) {
  coinsReward = coinsNr = event.coinCount;
  trophyNr = event.trophyCount;
  useTrophy = event.useTrophy;
  StartAnimation();
}

// TakeNextGains runs before the routine starts, so the amounts are claimed now even if Play has to
// wait its turn.
void CoinTrophyManager::StartAnimation() { StartRoutine(Play(TakeNextGains())); }

void CoinTrophyManager::OnSceneLoaded(const std::string& scene) {
  if (scene != kMenuScene || !canStart) return;
  OnStarted();
  if (bg) bg->SetActive(true);
  // The exchange keeps a later load from flying the same record again. Without a match the fly
  // carries nothing, yet the coins still move and OnCompleted still fires.
  StartRoutine(WaitForMenu(matchGains ? std::exchange(matchGains, nullptr) : Owe(0, 0)));
}

void CoinTrophyManager::OnSceneUnloaded(const std::string& scene) {
  if (scene != kMenuScene) return;
  // Routines stop before the objects they move are put back. ClearScreen also resets `flying`,
  // which a stopped Play can no longer do and without which the next one would wait forever. What
  // the routines had not paid is credited last.
  StopAllRoutines();
  ClearScreen();
  PayEverything();
}

// A loss of trophies is not ours to apply: the result screen has done that.
CoinTrophyManager::Fly CoinTrophyManager::Owe(int coinCount, int trophyCount) {
  // Settled records are dropped here rather than when they are paid. A fly in progress holds its
  // own pointer, so its record stays alive.
  std::erase_if(unpaid, [](const Fly& fly) { return fly->coins == 0 && fly->trophies == 0; });
  return unpaid.emplace_back(std::make_shared<Gains>(coinCount, std::max(0, trophyCount)));
}

CoinTrophyManager::Fly CoinTrophyManager::TakeNextGains() {
  // Cleared even when useTrophy is off, so that the count does not reach a later fly.
  const int trophies = std::exchange(trophyNr, 0);
  return Owe(std::exchange(coinsReward, 0), useTrophy ? trophies : 0);
}

void CoinTrophyManager::PayCoins(Gains& gains) {
  // The amount is already zero when Add runs, so paying the same record twice credits it once.
  if (gains.coins != 0) profile->Currencies().Add(CurrenciesDataFields::Coins, std::exchange(gains.coins, 0));
}

void CoinTrophyManager::PayTrophies(Gains& gains) {
  if (gains.trophies != 0) profile->OnlineData().Add(OnlineDataFields::Trophies, std::exchange(gains.trophies, 0));
}

void CoinTrophyManager::PayEverything() {
  // The result can be ignored, because Owe has put the pending amounts into `unpaid`, where the
  // loop below finds them.
  TakeNextGains();
  matchGains = nullptr;
  for (const Fly& fly : std::exchange(unpaid, {})) {
    PayCoins(*fly);
    PayTrophies(*fly);
  }
}

Routine CoinTrophyManager::WaitForMenu(Fly fly) {
  co_await Seconds(kMenuSettleSeconds);
  const Ref<TrophyPregressionSystem> ladder = FindInScene<TrophyPregressionSystem>();
  // With no ladder in the scene the fly starts at once.
  co_await Until([ladder] { return !ladder || !ladder->isOpen; });
  co_await Play(fly);
}

Routine CoinTrophyManager::Play(Fly fly) {
  canStart = false;
  while (flying) co_await NextFrame();
  // Set before the next wait, so that no other waiting Play can get past the loop as well.
  flying = true;
  if (bg) bg->SetActive(true);

  // Decides which part ends the fly: FlyTrophies if there are trophies, otherwise FlyCoins. That
  // way MarkDone and OnCompleted run once for each finished fly.
  const bool withTrophies = fly->trophies > 0;
  const RoutineHandle coinPart = StartRoutine(FlyCoins(fly, !withTrophies));
  if (withTrophies) co_await FlyTrophies(fly);
  // Both parts have to be over before ClearScreen, which kills their flights and moves the coins
  // back.
  co_await coinPart;
  ClearScreen();
}

Routine CoinTrophyManager::FlyCoins(Fly fly, bool endsTheFly) {
  // The places are noted before any coin moves, in the order of `coins`, since ClearScreen
  // restores them by index.
  for (const Ref<TweenAnimation>& coin : coins) coinPlaces.push_back(coin->object->anchoredPosition);
  for (const Ref<TweenAnimation>& coin : coins) {
    coin->object->SetActive(true);
    coin->Restart();
    co_await Seconds(coin->duration);
  }

  const Vec2 counter = CounterPosition(kCoinCounter);
  for (const Ref<TweenAnimation>& coin : coins) {
    flights.push_back(Tweens::Move(coin->object, counter, kCoinFlightSeconds).SetEase(Ease::InBack));
  }
  if (fly->coins > 0) Sounds::Play("Coins");
  // Paid at takeoff, so leaving the menu during the half second of flight finds these coins
  // already credited.
  PayCoins(*fly);
  if (endsTheFly) MarkDone();

  co_await Seconds(kCoinFlightSeconds);
  for (const Ref<TweenAnimation>& coin : coins) coin->object->SetActive(false);
  if (endsTheFly) OnCompleted();
}

Routine CoinTrophyManager::FlyTrophies(Fly fly) {
  // The pool is built by the first fly with trophies and then kept. A flight lasts 0.25 seconds
  // and one starts every 0.05, so about five are in the air at once, well within the 15 pooled.
  if (!objs) objs.emplace(trophyPrefab, kPooledTrophies, object);
  const Vec2 counter = CounterPosition(trophyCounter);
  Sounds::Play("Trophy");

  Tween flight;
  for (int i = 0; i < fly->trophies; ++i) {
    const Ref<Image> trophy = flyingTrophies.emplace_back(objs->GetObject());
    trophy->SetPosition(spawnPointTrophy->Position());
    flight =
        flights.emplace_back(Tweens::Move(trophy->object, counter, kTrophyFlightSeconds).OnComplete([this, trophy] {
          // Taken off the list before it returns to the pool, so that ClearScreen does not free it
          // a second time.
          RemoveFirst(flyingTrophies, trophy);
          objs->FreeObject(trophy);
        }));
    co_await Seconds(kTrophyGapSeconds);
  }
  // Paying zeroes the count that the loop above runs to, so it has to wait until the last trophy
  // has left.
  PayTrophies(*fly);
  MarkDone();

  // This is the last trophy's flight, which started after all the others. Play calls this routine
  // only with at least one trophy, so it is set.
  co_await flight;
  OnCompleted();
}

void CoinTrophyManager::MarkDone() {
  if (bg) bg->SetActive(false);
  IsDone = true;
}

// Puts everything back where the next fly expects it.
void CoinTrophyManager::ClearScreen() {
  // Flights end before the coins go back, or a running one would pull them away again.
  for (const Tween& flight : std::exchange(flights, {})) flight.Kill();
  // The pool exists whenever this list has entries, because FlyTrophies creates it first.
  for (const Ref<Image>& trophy : std::exchange(flyingTrophies, {})) objs->FreeObject(trophy);
  for (int i = 0; i < Count(coinPlaces); ++i) {
    coins[i]->object->SetActive(false);
    coins[i]->object->anchoredPosition = coinPlaces[i];
  }
  coinPlaces.clear();
  if (bg) bg->SetActive(false);
  flying = false;
}

CoinAnimation::CoinAnimation() {
  // A fly started before any event carries these 200 coins; taking them resets the amount to zero.
  coinsReward = kDefaultCoins;
  trophyCounter = "PS_TrophyIcon";
}

void CoinAnimation::SetData(const ShowEndScreen_Event& event) {
  CoinTrophyManager::SetData(event);
  Log::Error(Text::Number(event.trophies));
}

// With no amounts waiting, this plays the coins and pays nothing.
void PlayCoinAnim::PlayAnim() { CoinTrophyManager::Instance->StartAnimation(); }
