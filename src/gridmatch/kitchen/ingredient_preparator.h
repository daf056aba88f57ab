#pragma once

#include <optional>

#include "core/events/event_manager.h"
#include "gridmatch/forward.h"
#include "gridmatch/kitchen/station.h"

class ImagesContainer;
class SpriteRenderer;

// A place for one item on a grill or in a fryer.
class IngredientPoint : public CookingPoint {
 public:
  // Null while the point is free.
  IngredientData* data = nullptr;
  Ref<SpriteRenderer> Icon;
  Ref<SpriteRenderer> PremiumIndicator;
  ImagesContainer* premiumIndicatorSprites = nullptr;
  Callback<> OnDataSet;
  Callback<> OnCookDone;
  bool HavePremiumIngredient = false;

  bool IsOccupied() const override { return data != nullptr; }
  float Time() const override;
  float BurnTime() const override;
  void SetData(IngredientData* kind, bool premium);
  void Reset();

 private:
  void OnDone() override;
  void OnBurnt() override;
};

// A station that cooks single items on their way from the grid to a plate.
class IngredientPreparator : public Station<IngredientPoint> {
 public:
  using PreparationPoint = IngredientPoint;

  // The station's type, the point, the item, and whether it is premium.
  Callback<const std::string&, int, IngredientData*, bool> OnDataSet;
  Callback<const std::string&, int> OnReset;

  bool TakesIngredient(IngredientData* kind, bool premium);
  // The icon and the index of the point that it would go to.
  std::optional<std::pair<Ref<SceneObject>, int>> CanTakeIngredient(const IngredientData* kind) const;
  void RemoveItem(int index);
  void SelectItem(int index);

  IngredientData* GetIngredientAtIndex(int index) const { return preparationPoints.at(index).data; }
  // These two also say whether the item is premium. An index is -1 when there is none.
  std::pair<int, bool> GetCookedIngredientIndex(const IngredientData* kind) const;
  std::optional<std::pair<IngredientData*, bool>> GetCookedIngredient() const;
  int GetOverPreparedIngredientIndex() const { return FirstPoint(&CookingPoint::IsOverPrepared); }
  int CountIngredientInPreparatorPoints(const IngredientData* kind) const;
  Ref<SceneObject> GetPreparationPointTransform(int index) const;
  bool HaveFreePrepPoint() const { return FirstFreePoint() >= 0; }
};

// The item is null when a burnt one was thrown away.
struct ClickedItemInIngredientPreparator_Event : GameEvent {
  ClickedItemInIngredientPreparator_Event(Ref<::IngredientPreparator> station, int index, IngredientData* data,
                                          bool premium)
      : IngredientPreparator(station), Index(index), Data(data), IsPremiumIngredient(premium) {}

  Ref<::IngredientPreparator> IngredientPreparator;
  int Index = 0;
  IngredientData* Data = nullptr;
  bool IsPremiumIngredient = false;
};
