#pragma once

#include "engine/assets/asset.h"

enum class HighNumberType { Standard = 0, Scientific = 1, AA = 2 };

// A style of writing large numbers. This base writes them out plainly.
class HighNumbersTranslator : public Asset {
 public:
  static constexpr char PLAYER_PREFS[] = "_HighNumberType";
  static constexpr int kWholeName = -1;

  // Loads the style that the player last chose.
  static void Init();
  static void Set(HighNumberType style);
  static const HighNumbersTranslator& Instance();
  // The digits before the decimal sign.
  static int Length(double number);

  virtual std::string HandleText(double value, int maxNumberNameLength) const;
  virtual std::string HandleTextWithDecimals(double value, double showDecimalsUnder, int maxNumberNameLength) const;

 private:
  static inline Ref<HighNumbersTranslator> instance;
};

// Writes "1,23 K" while its names last and "1,23e12" beyond. The last two names are never used.
class HighNumbersText : public HighNumbersTranslator {
 public:
  // For thousands, millions and so on.
  std::vector<std::string> _texts;

  std::string HandleText(double value, int maxNumberNameLength) const override;
  std::string HandleTextWithDecimals(double value, double showDecimalsUnder, int maxNumberNameLength) const override;
};

namespace HighNumbersExtensions {
// The value in the player's style.
std::string T(double value, int maxNumberNameLength = HighNumbersTranslator::kWholeName);
}  // namespace HighNumbersExtensions
