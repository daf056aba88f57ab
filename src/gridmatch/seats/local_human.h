#pragma once

#include <string_view>

#include "gridmatch/kitchen/order_distributer_base.h"
#include "gridmatch/seats/player.h"

struct ClickedCell_Event;
struct ClickedItemInIngredientPreparator_Event;
struct ClickedItemInRecipePreparator_Event;
struct OnAssemblyTap_Event;
struct OnConsumerTap_Event;

// The seat of the person at the device. In its own turn it acts on taps on its own cells, stations,
// plates and customers.
class LocalHuman : public PaidByOrderPlayer {
 public:
  LocalHuman() : PaidByOrderPlayer(true) {}

  // Told of the taps that were accepted.
  Callback<const ClickedCell_Event&> OnCellTapCallback;
  Callback<const ClickedItemInIngredientPreparator_Event&> OnIngredientPreparatorTapCallback;
  Callback<const ClickedItemInRecipePreparator_Event&> OnRecipePreparatorTapCallback;
  Callback<const OnConsumerTap_Event&, const OrderDistributerBase::Servings&> OnConsumerTapCallback;
  Callback<const OnAssemblyTap_Event&> OnAssemblyTapCallback;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnActivation() override;
  virtual void ClickedCell(const ClickedCell_Event& event);

 private:
  // Logs the reason when it may not.
  bool MayAct(std::string_view attempt, std::string_view outOfTurn) const;
  bool MayTakeFromStation() const;
  void ClickedIngredientPreparator(const ClickedItemInIngredientPreparator_Event& event);
  void ClickedRecipePreparator(const ClickedItemInRecipePreparator_Event& event);
  void ClickedConsumer(const OnConsumerTap_Event& event);
  void ClickedAssembly(const OnAssemblyTap_Event& event);
};
