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
  static constexpr bool ByRows = false;

  WindowExtent(const SearchCells&, const CellMap&) {}

  static constexpr std::ptrdiff_t East() { return SearchCells::East; }
  static constexpr std::ptrdiff_t South() { return SearchCells::South; }
  static constexpr std::ptrdiff_t WallEast() { return MapStride; }
  static constexpr std::size_t Index(std::int64_t x, std::int64_t y) {
    return SearchCells::Index(x, y);
  }
  static constexpr std::size_t WallIndex(std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(x * MapStride + y);
  }
};

// The maps of a world made for a larger map, of any size, whose cells lie column after column
// (those of a map of at most `CellsLaidOutByColumnsAtMost` cells, as on the window's maps) or,
// `ByRows`, row after row (`SearchCellsByRows`): the words of the next cell the other way lie
// a stride away, those along the layout next to each other.
template <bool LaidOutByRows>
class StridedMapExtent {
 public:
  static constexpr bool Fixed = false;
  static constexpr bool ByRows = LaidOutByRows;

  StridedMapExtent(const SearchCells& cells, const CellMap& walls)
      : stride_(ByRows ? cells.RunSouth() : cells.RunEast()), wallEast_(walls.Stride()) {}

  std::ptrdiff_t East() const { return ByRows ? 1 : stride_; }
  std::ptrdiff_t South() const { return ByRows ? stride_ : 1; }
  std::ptrdiff_t WallEast() const { return wallEast_; }
  std::size_t Index(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>((x + 1) * East() + (y + 1) * South());
  }
  std::size_t WallIndex(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(x * wallEast_ + y);
  }

 private:
  std::ptrdiff_t stride_;
  std::ptrdiff_t wallEast_;
};
using MapExtent = StridedMapExtent<false>;
using RowMapExtent = StridedMapExtent<true>;

// Whether a world's maps are the window's, whose search uses the constants.
inline bool HasWindowMaps(const World& world) {
  const CellArea area = world.WallMap.Area();
  return area.Columns == MapArea.Columns && area.Rows == MapArea.Rows;
}

}  // namespace quillfen
