#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Grid.h"
#include "core/SearchCells.h"
#include "core/World.h"

namespace quillfen {

// Where the search finds a cell's word and its wall, for the kinds of maps a world may hold.
// The search is compiled once for each, from one source: the window's maps give every
// offset as a constant, folded into the instructions of its many offers, while a map of any
// other size gives them as strides the search holds in its locals, its cells laid out by
// columns or, on the largest maps, by rows (`SearchCellsByRows`).

// The window's maps, 207 x 193 cells.
struct WindowExtent {
  static constexpr bool Fixed = true;

  WindowExtent(const SearchCells&, const CellMap&) {}

  static constexpr std::ptrdiff_t East() { return SearchCells::East; }
  static constexpr std::ptrdiff_t WallEast() { return MapStride; }
  static constexpr std::size_t Index(std::int64_t x, std::int64_t y) {
    return SearchCells::Index(x, y);
  }
  static constexpr std::size_t WallIndex(std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(x * MapStride + y);
  }
};

// The maps of a world made for a larger map, of any size: the cells of one of at most
// `CellsLaidOutByColumnsAtMost` cells lie column after column, as on the window's maps.
class MapExtent {
 public:
  static constexpr bool Fixed = false;

  MapExtent(const SearchCells& cells, const CellMap& walls)
      : east_(cells.RunEast()), wallEast_(walls.Stride()) {}

  std::ptrdiff_t East() const { return east_; }
  std::ptrdiff_t WallEast() const { return wallEast_; }
  std::size_t Index(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>((x + 1) * east_ + y + 1);
  }
  std::size_t WallIndex(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(x * wallEast_ + y);
  }

 private:
  std::ptrdiff_t east_;
  std::ptrdiff_t wallEast_;
};

// The maps of a larger world whose cells lie row after row (`SearchCellsByRows`): the next
// column's word is the next word.
class RowMapExtent {
 public:
  static constexpr bool Fixed = false;

  RowMapExtent(const SearchCells& cells, const CellMap& walls)
      : south_(cells.RunSouth()), wallEast_(walls.Stride()) {}

  std::ptrdiff_t South() const { return south_; }
  std::ptrdiff_t WallEast() const { return wallEast_; }
  std::size_t Index(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(x + 1 + (y + 1) * south_);
  }
  std::size_t WallIndex(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(x * wallEast_ + y);
  }

 private:
  std::ptrdiff_t south_;
  std::ptrdiff_t wallEast_;
};

// Whether a world's maps are the window's, whose search uses the constants.
inline bool HasWindowMaps(const World& world) {
  const CellArea area = world.WallMap.Area();
  return area.Columns == MapArea.Columns && area.Rows == MapArea.Rows;
}

}  // namespace quillfen
