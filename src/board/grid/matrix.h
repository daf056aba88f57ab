#pragma once

#include <array>
#include <cmath>
#include <utility>
#include <vector>

// A place in a matrix: the row, then the column.
struct GridPos {
  int x = 0;
  int y = 0;

  bool operator==(const GridPos&) const = default;
};

// A square table, stored flat and row by row.
template <class T>
class Matrix {
 public:
  Matrix() = default;
  explicit Matrix(int size) : array(size * size), size(size) {}
  explicit Matrix(std::vector<T> flat) : array(std::move(flat)), size(static_cast<int>(std::sqrt(array.size()))) {}

  T& operator()(int row, int column) { return array.at(row * size + column); }
  const T& operator()(int row, int column) const { return array.at(row * size + column); }
  T& operator[](int index) { return array.at(index); }
  const T& operator[](int index) const { return array.at(index); }
  T& operator[](GridPos pos) { return (*this)(pos.x, pos.y); }
  const T& operator[](GridPos pos) const { return (*this)(pos.x, pos.y); }
  T& operator[](const std::array<int, 2>& pos) { return (*this)(pos[0], pos[1]); }

  int Size() const { return size; }
  int Count() const { return size * size; }
  std::vector<T>& ToArray() { return array; }
  auto begin() const { return array.begin(); }
  auto end() const { return array.end(); }

 private:
  std::vector<T> array;
  int size = 0;
};

// Two values that go together: a place or a size on the grid.
template <class A, class B = A>
struct Pair {
  A first{};
  B second{};

  A& X() { return first; }
  B& Y() { return second; }
  A& Width() { return first; }
  B& Height() { return second; }
};
