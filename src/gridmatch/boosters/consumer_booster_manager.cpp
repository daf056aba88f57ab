/*
 * Follows one customer's order: a received order may put a random item on offer and show its icon,
 * and the customer's DoBooster callback later turns that offer into a live mechanic. The icon's
 * enabled state carries the offer between the two, so hiding it withdraws the offer. A second
 * path, SetBooster followed by ActivateBooster and DeactivateBooster, builds and marks a mechanic
 * by name without asking about turns or windows. Both paths share Offer and CreateMechanic.
 */
#include "gridmatch/boosters/consumer_booster_manager.h"

#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"
#include "gridmatch/boosters/mini_boosters.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/customers/consumer_timer.h"
#include "gridmatch/match/difficulty.h"

REGISTER(ConsumerBoosterManager) {
  FIELDS(runtimeMatchData, gameDifficultyManger, miniBoosters, consumer, consumerTimer, boosterGraphicsParent,
         boosterGraphics);
}

void ConsumerBoosterManager::OnEnable() {
  consumer->DoBooster.Add(this, &ConsumerBoosterManager::UseMiniBooster);
  consumer->OnOrderReceived.Add(this, &ConsumerBoosterManager::ShowMiniBooster);
}

void ConsumerBoosterManager::OnDisable() {
  consumer->DoBooster.RemoveAll(this);
  consumer->OnOrderReceived.RemoveAll(this);
}

void ConsumerBoosterManager::HideBoosterIcon() {
  boosterGraphics->SetEnabled(false);
  boosterGraphicsParent->SetActive(false);
  OnMiniBoosterUnavailable(consumer->Id);
}

void ConsumerBoosterManager::ShowBoosterIcon() {
  if (!miniBoosterData) return;
  boosterGraphics->SetEnabled(true);
  boosterGraphicsParent->SetActive(true);
  OnMiniBoosterAvailable(consumer->Id);
  EventManager::Raise(CustomerWithMiniBoosterAppear_Event(miniBoosterData->name, boosterGraphics, consumer));
}

// A remote seat's mini-boosters are its own device's business.
bool ConsumerBoosterManager::IsOwnSeatsTurn() const {
  // In the local turn only local customers qualify; in the opponent's turn only the other seat's,
  // and only offline.
  if (runtimeMatchData->isMyTurn) return consumer->isLocalPlayerConsumer;
  return !consumer->isLocalPlayerConsumer && !runtimeMatchData->isOnline;
}

bool ConsumerBoosterManager::UseWindow() const {
  MiniBoosterSettings* settings = gameDifficultyManger->MiniBoosterSettings();
  if (!settings) return false;
  const double now = runtimeMatchData->matchTimer;
  // A yes is more than an answer: it spends the window for that seat.
  return runtimeMatchData->isMyTurn ? settings->CanPlayerUseMiniBooster(now) : settings->CanOpponentUseMiniBooster(now);
}

void ConsumerBoosterManager::ShowMiniBooster() {
  if (!IsOwnSeatsTurn()) return;
  // Hidden first, so that every early return below leaves no old offer standing.
  HideBoosterIcon();
  // Comes before UseWindow, so a mechanic that is still running costs the seat no window.
  if (miniBoosterMechanic && miniBoosterMechanic->IsActive()) return;
  if (!UseWindow() || miniBoosters->boosters.empty()) return;
  ChooseMiniBooster();
  ShowBoosterIcon();
}

void ConsumerBoosterManager::ChooseMiniBooster() {
  if (miniBoosters->boosters.empty()) return;
  Offer(CollectionExtensions::Random(miniBoosters->boosters));
  OnBoosterChosen(consumer->Id, miniBoosterData->name);
}

void ConsumerBoosterManager::Offer(BoosterItemData* item) {
  // The previous mechanic goes when a new item is offered, since CreateMechanic overwrites the
  // reference without destroying anything.
  if (miniBoosterMechanic) Destroy(miniBoosterMechanic->object);
  miniBoosterData = item;
  boosterGraphics->sprite = item->graphics;
}

void ConsumerBoosterManager::CreateMechanic(Ref<GameplayGrid> grid, PlayerObjectReferences* seat) {
  miniBoosterMechanic = Instantiate(miniBoosterData->mechanic, object);
  miniBoosterMechanic->Init(grid, seat, miniBoosterData, false);
  // Wired here for both paths; the activation and step callbacks are added in UseMiniBooster
  // alone, so a mirrored mechanic reports just its end.
  miniBoosterMechanic->OnBoosterDeactivated.Add(this, [this] {
    OnMiniBoosterUnavailable(consumer->Id);
    OnBoosterDeactivated(consumer->Id);
  });
}

void ConsumerBoosterManager::UseMiniBooster(Ref<GameplayGrid> grid, PlayerObjectReferences* seat) {
  if (!boosterGraphics->Enabled() || !IsOwnSeatsTurn()) return;
  CreateMechanic(grid, seat);
  // Listeners go on before ActivateBooster, or an activation reported during that call would be
  // missed.
  miniBoosterMechanic->OnBoosterActivated.Add(this, [this] { OnBoosterActivated(consumer->Id); });
  miniBoosterMechanic->OnBoosterStepDone.Add(this, &ConsumerBoosterManager::OnBoosterStep);
  miniBoosterMechanic->ActivateBooster({consumerTimer->GetTimerPercentage()});
}

void ConsumerBoosterManager::SetBooster(const std::string& itemName, Ref<GameplayGrid> grid,
                                        PlayerObjectReferences* seat) {
  const auto item = std::ranges::find(miniBoosters->boosters, itemName, &BoosterItemData::name);
  if (item == miniBoosters->boosters.end()) return;
  Offer(*item);
  CreateMechanic(grid, seat);
}

void ConsumerBoosterManager::ActivateBooster() {
  if (!miniBoosterMechanic) return;
  // The mechanic is flagged active here, not started with its own ActivateBooster.
  miniBoosterMechanic->SetIsActive(true);
  SetRunning(true);
}

void ConsumerBoosterManager::DeactivateBooster() {
  // Cleared even when there is no mechanic to stop.
  SetRunning(false);
  if (miniBoosterMechanic) miniBoosterMechanic->DeactivateBooster();
}

void ConsumerBoosterManager::SetRunning(bool running) const {
  if (MiniBoosterSettings* settings = gameDifficultyManger->MiniBoosterSettings()) {
    settings->SetIsMiniBoosterActive(running);
  }
}

void ConsumerBoosterManager::OnBoosterStep(int step, const BoosterBase::Arguments& data) {
  OnBoosterStepDone(consumer->Id, step, data);
}
