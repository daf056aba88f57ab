/*
 * Connects sample screens to the game's data and events. The buttons raise an event or open a
 * popup, and the match header copies names and scores once per UpdateInfo call. The profile header
 * instead subscribes to three sources while it is enabled, all of which lead to the same full
 * redraw.
 */
#include "gridmatch/example/screens.h"

#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "core/profile/profile.h"
#include "core/ui/popup_events.h"
#include "engine/engine.h"

REGISTER(UIExample) { METHODS(ThrowEvent, ShowSettings); }
REGISTER(UIProfilesMatch) { FIELDS(data, playerName, opponentName, playerScore, opponentScore); }
REGISTER(Zv::Tilrun::Example::UIProfile) { FIELDS(data, nameLabel, moneyLabel, premiumLabel); }

void UIExample::ThrowEvent() const { EventManager::Raise(QuickGame_Event()); }

void UIExample::ShowSettings() const { Popups::Show("Settings"); }

void UIProfilesMatch::UpdateInfo() {
  const auto& profiles = data->Opponents();
  // Seat 0 is the player and seat 1 the opponent. A seat with no profile gets a blank name.
  const auto nameOf = [&](int seat) { return HasIndex(profiles, seat) && profiles[seat] ? profiles[seat]->name : ""; };
  playerName->text = nameOf(0);
  playerScore->SetNumber(data->playerScore);
  opponentName->text = nameOf(1);
  opponentScore->SetNumber(data->opponentScore);
}

namespace Zv::Tilrun::Example {
void UIProfile::OnEnable() {
  // The profile, its core part and the wallet report changes separately, so each needs its own
  // listener, and OnDisable must remove the same three.
  data->onValueChanged.Add(this, &UIProfile::ProfileUpdated);
  data->profile->coreProfile->onValuesChanged.Add(this, &UIProfile::ProfileUpdated);
  data->Currencies().OnWalletChanged.Add(this, &UIProfile::ProfileUpdated);
}

void UIProfile::OnDisable() {
  data->onValueChanged.RemoveAll(this);
  data->profile->coreProfile->onValuesChanged.RemoveAll(this);
  data->Currencies().OnWalletChanged.RemoveAll(this);
}

void UIProfile::ProfileUpdated() {
  const Wallet& wallet = data->Currencies();
  // Each label is checked by itself, so a header may show the money without the name.
  if (nameLabel) nameLabel->text = data->profile->coreProfile->name;
  if (moneyLabel) moneyLabel->text = "$ " + Text::Number(wallet.Get(CurrenciesDataFields::Coins));
  if (premiumLabel) premiumLabel->text = "Premium: " + Text::Number(wallet.Get(CurrenciesDataFields::Gems));
}
}  // namespace Zv::Tilrun::Example
