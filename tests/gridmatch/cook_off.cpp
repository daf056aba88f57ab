/*
 * Sets up the order match for tests and plays the player's moves by tapping the scene. The
 * constructor writes round numbers into the assets and installs an order factory that reads
 * nextOrder, all before Open loads the scene. Open fills in the director and both kitchens, which
 * the remaining moves need, so Open or Start comes first.
 */
#include "gridmatch/cook_off.h"

namespace {
// Refers to the fixture's list instead of copying it, so a test that changes nextOrder changes the
// next order generated.
struct DictatedOrders : IOrderFactory {
  explicit DictatedOrders(const CookOff::Dishes& dishes) : dishes(dishes) {}
  RecipeList GenerateOrder() override { return CookOff::Order(dishes); }
  void Init() override {}

  const CookOff::Dishes& dishes;
};
}  // namespace

CookOff::CookOff() {
  const std::tuple<const char*, int, int> scores[] = {{"Bun", 10, 25},    {"Patty", 20, 45},  {"Cheese", 5, 12},
                                                      {"Lettuce", 7, 15}, {"Potato", 15, 30}, {"Berry", 8, 16}};
  for (const auto& [name, plain, premium] : scores) {
    IngredientData& item = *Item(name);
    item.defaultScore = plain;
    item.premiumScore = premium;
    item.time = 30;
    item.preparationTime = 2;
    item.overPreparationTime = 3;
  }
  setup.RecipesData->recipes.at(2).preparationTime = 2;
  setup.SetOrderManager(std::make_shared<DictatedOrders>(nextOrder));
  rules.TurnTime = 100;
  rules.NoRounds = 1;
  rules.miniBoosterSettings->timeSpans.clear();
}

// The name must be on the menu. A dish's first optional part is made required, such as the cheese
// of a burger.
RecipePtr CookOff::Dish(const std::string& name) {
  const auto& menu = Assets::Get<RecipesData>("order/match/menu").recipes;
  const RecipePtr dish = std::make_shared<Recipe>(*std::ranges::find(menu, name, &RecipeData::Name));
  if (!dish->optionals.empty()) dish->optionals[0].IsRequired = true;
  return dish;
}

RecipeList CookOff::Order(const Dishes& dishes) {
  RecipeList order;
  for (const std::string& name : dishes) order.push_back(Dish(name));
  return order;
}

void CookOff::Open() {
  OpenScene("OrderMatch");
  director = FindInScene<Zv::Tilrun::MatchManager>();
  kitchen = director->playerObjs.at(0);
  rivalKitchen = director->playerObjs.at(1);
}

void CookOff::Start(const std::string& rival) {
  if (!director) Open();
  Tap("Play" + rival);
  Step(2);
}

// Uses the first cell that is not busy, so one must be free, and fills it before the tap.
void CookOff::Pick(const std::string& item, bool premium) {
  const RefList<GridCell> cells = director->grid->CellsOf(true);
  const Ref<GridCell> cell = *std::ranges::find(cells, false, &GridCell::IsBusy);
  cell->SetIngredient(Item(item));
  cell->SetHavePremiumIngredient(premium);
  Tap(cell->object);
}

// Cooking takes 2 seconds and burning 3 more, so 2.1 falls between. The fryer's first spot must be
// free beforehand.
void CookOff::PlateFries() {
  Pick("Potato");
  Wait(2.1f);
  Press("Fryer/Spot0");
}

int CookOff::BusyPlates() const {
  return static_cast<int>(std::ranges::count(kitchen->assemblyPoints, false, &Assembly::IsAvailable));
}
