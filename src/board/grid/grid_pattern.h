#pragma once

// Deals the cells of a grid out between the player and the opponent.
class IGridPattern {
 public:
  virtual ~IGridPattern() = default;
  // For the cell in row i and column j.
  virtual bool ShouldBePlayerCell(int i, int j, int gridSize) const = 0;
};

namespace GridPattern {
enum class Type { Rows = 0, Columns = 1, Checkered = 2, Zone = 3 };

class RowsGridPattern : public IGridPattern {
 public:
  bool ShouldBePlayerCell(int i, int, int) const override { return i % 2 == 0; }
};

class ColumnsGridPattern : public IGridPattern {
 public:
  bool ShouldBePlayerCell(int, int j, int) const override { return j % 2 == 0; }
};

class CheckeredGridPattern : public IGridPattern {
 public:
  bool ShouldBePlayerCell(int i, int j, int) const override { return (i + j) % 2 == 0; }
};

// A wide block in the upper half and a narrow one in the lower.
class ZoneGridPattern : public IGridPattern {
 public:
  bool ShouldBePlayerCell(int i, int j, int gridSize) const override {
    const int half = gridSize / 2;
    return i < half ? j <= half : j > half;
  }
};
}  // namespace GridPattern
