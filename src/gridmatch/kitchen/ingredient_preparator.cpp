/*
 * Cooks single items on a station's points. TakesIngredient puts an item on the first free point
 * and starts its cooking; OnDone and OnBurnt then change the icon and play a sound. SelectItem
 * interprets taps and reports them by event, and RemoveItem frees the point again. A point counts
 * as occupied exactly while its data is set, so the lookups and the free-point search all depend
 * on that field.
 */
#include "gridmatch/kitchen/ingredient_preparator.h"

#include "board/grid/ingredient_data.h"
#include "core/ui/images_container.h"
#include "engine/engine.h"

REGISTER(IngredientPoint, CookingPoint) {
  FIELDS(Icon, PremiumIndicator, premiumIndicatorSprites, OnDataSet, OnCookDone);
}
REGISTER(IngredientPreparator) {
  FIELDS(type, preparationPoints);
  METHODS(SelectItem, EnableOverPrepare);
}

// A free point has no item to ask, so kNever stands in for both of its times.
float IngredientPoint::Time() const { return data ? data->preparationTime : kNever; }

float IngredientPoint::BurnTime() const { return data ? data->overPreparationTime : kNever; }

void IngredientPoint::SetData(IngredientData* kind, bool premium) {
  constexpr int kBadgeImage = 1;
  // The item must be set before StartCooking, since Time and BurnTime read it.
  data = kind;
  HavePremiumIngredient = premium;
  Icon->sprite = (premium ? kind->premiumIcons : kind->defaultIcons).at(0);
  Icon->object->SetActive(true);
  PremiumIndicator->object->SetActive(premium);
  PremiumIndicator->sprite = premiumIndicatorSprites->GetImageWithId(kBadgeImage);
  StartCooking();
  OnDataSet();
  PlaySound(kind->preparingSoundID, kind->preparationTime);
}

void IngredientPoint::Reset() {
  // Clearing the item is what makes the point free for FirstFreePoint.
  data = nullptr;
  Icon->object->SetActive(false);
}

void IngredientPoint::OnDone() {
  Icon->sprite = data->preparedIcons.at(0);
  PlaySound(data->preparedSoundID);
  OnCookDone();
}

void IngredientPoint::OnBurnt() {
  Icon->sprite = (HavePremiumIngredient ? data->overPreparedPremiumIcons : data->overPreparedIcons).at(0);
  PlaySound(data->overPreparedSoundID);
}

bool IngredientPreparator::TakesIngredient(IngredientData* kind, bool premium) {
  // The check also picks the point, so the item goes to the very index that was reported as free.
  const auto place = CanTakeIngredient(kind);
  if (!place) return false;
  preparationPoints[place->second].SetData(kind, premium);
  OnDataSet(type, place->second, kind, premium);
  return true;
}

std::optional<std::pair<Ref<SceneObject>, int>> IngredientPreparator::CanTakeIngredient(
    const IngredientData* kind) const {
  const int index = FirstFreePoint();
  // Items that need no preparation are refused even when a point is free; the distributer relies
  // on this to send them to a plate.
  if (!kind->RequiresPreparation() || index < 0) return std::nullopt;
  return std::pair(GetPreparationPointTransform(index), index);
}

void IngredientPreparator::RemoveItem(int index) {
  preparationPoints.at(index).Reset();
  OnReset(type, index);
}

void IngredientPreparator::SelectItem(int index) {
  const Tap tap = CountTap(index);
  if (tap == Tap::Nothing) return;
  // The point is emptied before the event is built, so the event carries a null item. Any other
  // tap that counts leaves the item in place, and whoever takes it must call RemoveItem.
  if (tap == Tap::ThrowAway) RemoveItem(index);
  const PreparationPoint& point = preparationPoints[index];
  EventManager::Raise(ClickedItemInIngredientPreparator_Event(this, index, point.data, point.HavePremiumIngredient));
}

std::pair<int, bool> IngredientPreparator::GetCookedIngredientIndex(const IngredientData* kind) const {
  const int index =
      FirstPoint([&](const PreparationPoint& point) { return point.IsDonePreparing() && point.data == kind; });
  // The index is tested first because -1 must not reach the array.
  return {index, index >= 0 && preparationPoints[index].HavePremiumIngredient};
}

std::optional<std::pair<IngredientData*, bool>> IngredientPreparator::GetCookedIngredient() const {
  const int index = FirstPoint(&CookingPoint::IsDonePreparing);
  if (index < 0) return std::nullopt;
  return std::pair(preparationPoints[index].data, preparationPoints[index].HavePremiumIngredient);
}

int IngredientPreparator::CountIngredientInPreparatorPoints(const IngredientData* kind) const {
  // Counts the item at every stage, whether still cooking, done or burnt.
  return static_cast<int>(std::ranges::count(preparationPoints, kind, &PreparationPoint::data));
}

Ref<SceneObject> IngredientPreparator::GetPreparationPointTransform(int index) const {
  return preparationPoints.at(index).Icon->object;
}
