/*
 * Keeps amounts by key and changes the map before calling the base method, so a listener that
 * reads the wallet during the notice finds the new amount.
 */
#include "core/profile/wallet.h"

#include "engine/engine.h"

REGISTER(Wallet) { FIELDS(currencies); }

namespace {
[[noreturn]] void FailNotImplemented() { throw std::logic_error("not implemented"); }
}  // namespace

bool Wallet::Has(int currency, double amount) const {
  const double* held = currencies.Find(currency);
  // An amount of 0 passes even for a key that was never written.
  return amount == 0 || (held && amount <= *held);
}

void Wallet::Add(int currency, double amount) {
  currencies[currency] += amount;
  WalletBase::Add(currency, amount);
}

void Wallet::Substract(int currency, double amount) {
  double* held = currencies.Find(currency);
  // Leaves before the notice, so listeners hear only of amounts really taken.
  if (!held || amount > *held) return Log::Error("Cannot substract {} {} from wallet.", Text::Number(amount), currency);
  *held -= amount;
  WalletBase::Substract(currency, amount);
}

void Wallet::Set(int currency, double amount) {
  currencies[currency] = amount;
  WalletBase::Set(currency, amount);
}

int Wallet::GetInt(int currency) const { return ToInt(Get(currency)); }

bool NullWallet::Has(int, double) const { FailNotImplemented(); }
void NullWallet::Add(int, double) { FailNotImplemented(); }
void NullWallet::Substract(int, double) { FailNotImplemented(); }
double NullWallet::Get(int) const { FailNotImplemented(); }
