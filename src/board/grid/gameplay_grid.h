#pragma once

#include <memory>

#include "board/grid/grid_cell.h"
#include "board/grid/grid_pattern.h"
#include "board/grid/matrix.h"
#include "engine/assets/template.h"

class IIngredientFactory;
class WorldSpaceGrid;

// What the cells do when one of them is emptied.
class Movement {
 public:
  enum class Type { Static = 0, Match3 = 1 };

  explicit Movement(const Matrix<Ref<GridCell>>& cells) : cells(cells) {}
  virtual ~Movement() = default;

  virtual void SelectedCell(GridPos pos, Action afterAnimationCallback) = 0;

 protected:
  const Matrix<Ref<GridCell>>& cells;
};

// The cell turns over where it is.
class Static : public Movement {
 public:
  using Movement::Movement;

  void SelectedCell(GridPos pos, Action afterAnimationCallback) override;
};

// The square board of cells that both sides take their items from. Its object carries a
// WorldSpaceGrid and has only cells as children.
class GameplayGrid : public Component {
 public:
  Template<GridCell> cellTemplate;
  // Every grid is static, whatever this says.
  Movement::Type movementType = Movement::Type::Static;
  GridPattern::Type gridPatternType = GridPattern::Type::Checkered;
  int size = 0;
  // Empty until Init.
  Matrix<Ref<GridCell>> cells;

  // The ids of the first items, row by row.
  Callback<const std::vector<int>&> OnGridCreated;
  Callback<Ref<GridCell>> OnCellSelected;
  Callback<Ref<GridCell>> OnCellSet;
  Callback<Ref<GridCell>> OnCellHighlight;
  Callback<Ref<GridCell>> OnCellUnhighlight;
  Callback<Ref<GridCell>> OnCellColorSwitch;
  Callback<Ref<GridCell>> OnCellPremiumSwitch;

  // The factory must live as long as the grid.
  void Init(int gridSize, IIngredientFactory* factory, GridPattern::Type patternType);
  // The cells that one side owns now, row by row.
  std::vector<Ref<GridCell>> CellsOf(bool player) const;

  // Takes the cell's item and deals it a new one.
  void SelectCell(Ref<GridCell> cell);
  void ChangeIngredientAtPos(int x, int y, IngredientData* futureIngredient, bool useCallback, bool animate,
                             bool premiumIng);
  // Takes over a grid as the other side sees it, so every cell changes hands.
  void SetCells(const Matrix<IngredientData*>& ingredients);
  // The ends are excluded.
  void ShuffleGridZone(int startRow, int endRow, int startColumn, int endColumn, bool useCallback, bool animate);
  void SwitchOwner(int i, int j, bool callback);
  void SwitchToPremium(int i, int j);
  void HighlightCell(int x, int y);
  void UnhighlightCell(int x, int y);

 private:
  IIngredientFactory* ingredientFactory = nullptr;
  std::unique_ptr<Movement> movement;
  std::unique_ptr<IGridPattern> gridPattern;
  Ref<WorldSpaceGrid> gridLayout;
  float cellSize = 0;
};
