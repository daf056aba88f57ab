/*
 * Writes the player's name, level and purse into labels, at start and again on every notice. The
 * asset, the core profile and both wallets are subscribed to in OnEnable, and all their notices
 * end in ProfileUpdated, the wallets' by way of UpdateData.
 */
#include "core/ui/ui_profile.h"

#include "core/profile/profile.h"
#include "engine/engine.h"

using Zv::Tilrun::TowerDefence::UIProfile;

REGISTER(UIProfile) {
  FIELDS(data, nameLabel, playerLevelLabel, moneyLabel, premiumLabel, trophiesLabel, energyLabel, dustLabel);
}

namespace {
constexpr double kLargestPlainAmount = 9999;

// Digits are cut, never rounded up: the bar must not promise a price that the purse cannot pay.
std::string ShortForm(double amount) {
  // 9999 is still written in full, while 10000 becomes "10.0K".
  if (amount <= kLargestPlainAmount) return Text::Number(amount);
  // The format itself would round, so both parts are truncated first: 12970 gives 12 and 129,
  // whose last digit is 9, hence "12.9K" and not "13.0K".
  return fmt::format("{:.0f}.{:.0f}K", std::trunc(amount / 1000), std::fmod(std::trunc(amount / 100), 10));
}

void Fill(Ref<Label> label, std::string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

void UIProfile::OnEnable() {
  watched = data->profile;
  data->onValueChanged.Add(this, &UIProfile::ProfileUpdated);
  watched->coreProfile->onValuesChanged.Add(this, &UIProfile::ProfileUpdated);
  watched->coreProfile->onlineData->OnWalletChanged.Add(this, &UIProfile::UpdateData);
  watched->currencies->OnWalletChanged.Add(this, &UIProfile::UpdateData);
}

void UIProfile::OnDisable() {
  data->onValueChanged.RemoveAll(this);
  // Goes through `watched`, since `data->profile` may be another profile by now and the old one
  // would keep its listeners.
  watched->coreProfile->onValuesChanged.RemoveAll(this);
  watched->coreProfile->onlineData->OnWalletChanged.RemoveAll(this);
  watched->currencies->OnWalletChanged.RemoveAll(this);
}

void UIProfile::UpdateData() {
  Log::Info("Update Data");
  ProfileUpdated();
}

void UIProfile::ProfileUpdated() {
  Log::Info("Update profile");
  const Wallet& online = data->OnlineData();
  const Wallet& purse = data->Currencies();
  Fill(nameLabel, data->profile->coreProfile->name);
  // A stored level of 0 is shown as 1.
  Fill(playerLevelLabel, Text::Number(online.Get(OnlineDataFields::Level) + 1));
  Fill(moneyLabel, ShortForm(purse.Get(CurrenciesDataFields::Coins)));
  Fill(premiumLabel, Text::Number(purse.Get(CurrenciesDataFields::Gems)));
  Fill(trophiesLabel, Text::Number(online.Get(OnlineDataFields::Trophies)));
  Fill(energyLabel, Text::Number(purse.Get(CurrenciesDataFields::Energy)));
  Fill(dustLabel, ShortForm(purse.Get(CurrenciesDataFields::Dust)));
}
