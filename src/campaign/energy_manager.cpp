/*
 * Keeps campaign energy filling up to a cap, measured from a saved time stamp. OnStart pays for
 * the time away, after which OnFixedUpdate counts down and Grant adds energy and restarts the
 * period. Wallet changes are watched so that spending from a full bar starts the countdown.
 */
#include "campaign/energy_manager.h"

#include "collection/player_level_config.h"
#include "core/profile/profile.h"
#include "core/time/time_utils.h"
#include "engine/engine.h"

REGISTER(EnergyManager) {
  FIELDS(profile, playerLevelConfig, timerText, energyText, maxEnergy, energyReward, energyRewardTime);
}

namespace {
constexpr std::string_view kTimerKey = "EnergyTimer";
}

void EnergyManager::OnEnable() { profile->Currencies().OnWalletChanged.Add(this, &EnergyManager::OnCurrencyChanged); }

void EnergyManager::OnDisable() {
  profile->Currencies().OnWalletChanged.Remove(this, &EnergyManager::OnCurrencyChanged);
  SaveData();
}

void EnergyManager::OnStart() {
  started = true;
  if (playerLevelConfig) maxEnergy = playerLevelConfig->maxEnergy;
  currentTime = Clock::ServerNow();
  if (!Prefs::Has(kTimerKey)) {
    // The first run has no stamp, so it begins with a full bar.
    lastRewardTime = currentTime;
    profile->Currencies().Set(CurrenciesDataFields::Energy, maxEnergy);
    SetFull(true);
    return SaveData();
  }

  // A damaged stamp in the future would stop the refill until then.
  lastRewardTime = std::min(DateTime::Parse(Prefs::GetString(kTimerKey)).value_or(currentTime), currentTime);
  // The cap keeps a very long absence from producing a huge product in the next line.
  const int missedPeriods = std::min(ToInt(SecondsSinceReward() / energyRewardTime), maxEnergy);
  // Skipped at zero because Grant restarts the period, which would throw away the progress of one
  // still running.
  if (missedPeriods * energyReward > 0) Grant(missedPeriods * energyReward);
  SetFull(Energy() >= maxEnergy);
}

void EnergyManager::OnFixedUpdate() {
  currentTime = Clock::ServerNow();
  // No period runs while the bar is full.
  if (isFull) lastRewardTime = currentTime;
  SetFull(Energy() >= maxEnergy);
  if (!isFull) Regenerate();
}

void EnergyManager::Regenerate() {
  timeLeft = ToInt(energyRewardTime - SecondsSinceReward());
  timerText->text = Extensions::TimeToString(static_cast<float>(std::max(timeLeft, 0)), false, true, true, false);
  if (timeLeft > 0) return;
  Grant(energyReward);
  energyText->text = Text::Number(Energy());
}

// Begins a new period too. Energy that other rewards took past the cap stays.
void EnergyManager::Grant(int amount) {
  Wallet& wallet = profile->Currencies();
  // With a cap of 20, adding 3 to 19 gives 20, while a balance of 25 is left at 25.
  if (Energy() + amount <= maxEnergy) {
    wallet.Add(CurrenciesDataFields::Energy, amount);
  } else if (Energy() < maxEnergy) {
    wallet.Set(CurrenciesDataFields::Energy, maxEnergy);
  }
  lastRewardTime = currentTime;
}

void EnergyManager::OnCurrencyChanged(int key, double) {
  // Clearing isFull stops the next tick from moving the period's start; that tick then works the
  // flag out afresh.
  if (key != CurrenciesDataFields::Energy || !isFull) return;
  isFull = false;
  lastRewardTime = currentTime;
}

void EnergyManager::SetFull(bool full) {
  isFull = full;
  timerText->object->SetActive(!full);
}

double EnergyManager::Energy() const { return profile->Currencies().Get(CurrenciesDataFields::Energy); }

float EnergyManager::SecondsSinceReward() const {
  return static_cast<float>(std::trunc((currentTime - lastRewardTime).TotalSeconds()));
}

void EnergyManager::SaveData() {
  // Before OnStart the field holds no loaded time, and saving it would overwrite the real stamp.
  if (started) Prefs::SetString(kTimerKey, lastRewardTime.ToString());
}
