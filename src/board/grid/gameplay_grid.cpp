/*
 * Builds a square board of cells, deals each one an owner and an item, and changes them on
 * request. Init must come first, since it makes the cells and the movement that the other methods
 * use. Changes go through the cell's own setters, which update its sprites, and the grid's
 * callbacks then pass the news on. A pick gets its new item from the factory, while the other
 * changes use items given by the caller or already on the board.
 */
#include "board/grid/gameplay_grid.h"

#include "board/grid/grid_events.h"
#include "board/grid/ingredient_data.h"
#include "core/util/collection_extensions.h"
#include "core/util/world_space_layouts.h"
#include "engine/engine.h"

REGISTER_ENUM(GridPattern::Type, Rows, Columns, Checkered, Zone);
REGISTER_ENUM(Movement::Type, Static, Match3);
REGISTER(GameplayGrid) { FIELDS(cellTemplate, movementType, gridPatternType, size); }

namespace {
std::unique_ptr<IGridPattern> MakePattern(GridPattern::Type type) {
  using namespace GridPattern;
  if (type == Type::Rows) return std::make_unique<RowsGridPattern>();
  if (type == Type::Columns) return std::make_unique<ColumnsGridPattern>();
  if (type == Type::Zone) return std::make_unique<ZoneGridPattern>();
  // Checkered also serves for a value not matched above.
  return std::make_unique<CheckeredGridPattern>();
}
}  // namespace

void Static::SelectedCell(GridPos pos, Action afterAnimationCallback) {
  const Ref<GridCell> cell = cells[pos];
  cell->StartRoutine(cell->RotateAnimation(std::move(afterAnimationCallback)));
}

void GameplayGrid::Init(int gridSize, IIngredientFactory* factory, GridPattern::Type patternType) {
  size = gridSize;
  cells = Matrix<Ref<GridCell>>(size);
  ingredientFactory = factory;
  gridPatternType = patternType;
  // Keeps a reference to the cells member, not a copy, so it must not outlive this grid.
  movement = std::make_unique<Static>(cells);
  gridPattern = MakePattern(patternType);
  gridLayout = object->GetComponent<WorldSpaceGrid>();

  std::vector<int> ids;
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) {
      const Ref<GridCell> cell = cells(x, y) = Instantiate(cellTemplate, object);
      // The owner is set first, because SetIngredient passes it on to listeners.
      cell->Init(x, y, gridPattern->ShouldBePlayerCell(x, y, size));
      cell->SetIngredient(factory->GenerateIngredient(cell));
      ids.push_back(cell->Ingredient()->id);
    }
  }
  OnGridCreated(ids);
  // A grid of size 0 has no first cell to measure below.
  if (ids.empty()) return;

  cellSize = cells[0]->background->LocalBounds().Size().x;
  gridLayout->ArrangeItems(cellSize, size, size);
}

std::vector<Ref<GridCell>> GameplayGrid::CellsOf(bool player) const {
  std::vector<Ref<GridCell>> owned;
  for (const Ref<GridCell>& cell : cells) {
    if (cell->IsPlayerCell() == player) owned.push_back(cell);
  }
  return owned;
}

void GameplayGrid::SelectCell(Ref<GridCell> cell) {
  movement->SelectedCell(cell->pos, {});
  // The factory runs while the cell still holds the old item. By the time OnCellSelected fires the
  // new one is in, so a listener that needs the item taken must get it from the cell's
  // OnIngredientChanged.
  cell->SetIngredient(ingredientFactory->GenerateIngredient(cell));
  cell->SetHavePremiumIngredient(false);
  OnCellSelected(cell);
  EventManager::Raise(ItemPick_Event());
}

void GameplayGrid::ChangeIngredientAtPos(int x, int y, IngredientData* futureIngredient, bool useCallback, bool animate,
                                         bool premiumIng) {
  const Ref<GridCell> cell = cells(x, y);
  if (animate) {
    // The callback waits for half the turn, so OnCellPremiumSwitch normally comes after OnCellSet
    // below. Without the animation it is not raised.
    movement->SelectedCell({x, y}, [this, cell, premiumIng] {
      cell->Unhighlight();
      if (premiumIng) OnCellPremiumSwitch(cell);
    });
  }
  cell->SetHavePremiumIngredient(premiumIng);
  cell->SetIngredient(futureIngredient);
  if (useCallback) OnCellSet(cell);
}

void GameplayGrid::SetCells(const Matrix<IngredientData*>& ingredients) {
  for (const Ref<GridCell>& cell : cells) {
    cell->SetIsPlayerCell(!cell->IsPlayerCell());
    // The matrix needs this grid's size, because items are looked up by row and column.
    cell->SetIngredient(ingredients[cell->pos]);
    Log::Info("[GameplayGrid] set cells");
  }
}

void GameplayGrid::ShuffleGridZone(int startRow, int endRow, int startColumn, int endColumn, bool useCallback,
                                   bool animate) {
  // The whole zone is read before anything is written, so no item is lost or doubled. Rows 0 to 2
  // and columns 1 to 3 give (0,1), (0,2), (1,1) and (1,2), and each premium flag travels with its
  // item.
  std::vector<GridPos> zone;
  std::vector<std::pair<IngredientData*, bool>> items;
  for (int row = startRow; row < endRow; ++row) {
    for (int column = startColumn; column < endColumn; ++column) {
      const Ref<GridCell> cell = cells(row, column);
      zone.push_back({row, column});
      items.emplace_back(cell->Ingredient(), cell->HavePremiumIngredient());
    }
  }
  CollectionExtensions::Shuffle(items);
  for (int i = 0; i < Count(zone); ++i) {
    const auto [item, premium] = items[i];
    ChangeIngredientAtPos(zone[i].x, zone[i].y, item, useCallback, animate, premium);
  }
}

void GameplayGrid::SwitchOwner(int i, int j, bool callback) {
  const Ref<GridCell> cell = cells(i, j);
  // The cell's own OnOwnerChanged fires even when callback is false.
  cell->SetIsPlayerCell(!cell->IsPlayerCell());
  if (callback) OnCellColorSwitch(cell);
}

void GameplayGrid::SwitchToPremium(int i, int j) {
  const Ref<GridCell> cell = cells(i, j);
  if (cell->HavePremiumIngredient()) return;
  cell->SetHavePremiumIngredient(true);
  OnCellPremiumSwitch(cell);
}

void GameplayGrid::HighlightCell(int x, int y) {
  cells(x, y)->Highlight();
  // Raised even for a cell whose Highlight does nothing, such as GridCellTD.
  OnCellHighlight(cells(x, y));
}

void GameplayGrid::UnhighlightCell(int x, int y) {
  cells(x, y)->Unhighlight();
  OnCellUnhighlight(cells(x, y));
}
