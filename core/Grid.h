#pragma once

#include <cstdint>
#include <vector>

#include "core/AppState.h"

namespace quillfen {

inline constexpr std::int64_t InitialScreenWidth = 824;
inline constexpr std::int64_t InitialScreenHeight = 768;
inline constexpr std::int64_t InitialFieldSize = 32;
inline constexpr std::int64_t SmallestFieldSize = 4;
inline constexpr std::int64_t LargestFieldSizeStep = 15;
inline constexpr std::int64_t FieldSizeIncrement = 4;  // pixels between neighbouring steps

// The cell size of a track-bar step (0 gives 4 pixels, 15 gives 64) and the step of a cell
// size; everything that turns one into the other goes through these two.
constexpr std::int64_t FieldSizeOfStep(std::int64_t step) {
  return (step + 1) * FieldSizeIncrement;
}
constexpr std::int64_t StepOfFieldSize(std::int64_t fieldSize) {
  return fieldSize / FieldSizeIncrement - 1;
}
inline constexpr std::int64_t LargestFieldSize = FieldSizeOfStep(LargestFieldSizeStep);
// The track-bar position the cell-size watch starts from: no track bar has it, so the first
// pass of the watch always takes the bar's position, wherever the user has already moved it.
inline constexpr std::int64_t NoFieldSizeStepSeen = -1;

// The cells of columns 0 to `Columns` - 1 and rows 0 to `Rows` - 1.
struct CellArea {
  std::int64_t Columns = 0;
  std::int64_t Rows = 0;

  // One unsigned comparison per axis also rejects the negative side.
  constexpr bool Contains(std::int64_t x, std::int64_t y) const {
    return static_cast<std::uint64_t>(x) < static_cast<std::uint64_t>(Columns) &&
           static_cast<std::uint64_t>(y) < static_cast<std::uint64_t>(Rows);
  }
};

// The searchable grid of a cell size: as many whole cells as fit across and down the area it
// is laid out over, the initial screen unless another is given.
constexpr CellArea GridOfFieldSize(std::int64_t fieldSize, std::int64_t width = InitialScreenWidth,
                                   std::int64_t height = InitialScreenHeight) {
  return {width / fieldSize, height / fieldSize};
}

// The searchable grid at the state's cell size.
constexpr CellArea SearchableGrid(const AppState& state) {
  return {state.Columns, state.Rows};
}

// The whole map of a grid: its cells and one column and one row beyond it, which the
// map-wide passes and the map files include.
constexpr CellArea WholeMapOf(CellArea grid) {
  return {grid.Columns + 1, grid.Rows + 1};
}
constexpr CellArea WholeMap(const AppState& state) {
  return WholeMapOf(SearchableGrid(state));
}

constexpr bool InSearchableGrid(const AppState& state, std::int64_t x, std::int64_t y) {
  return SearchableGrid(state).Contains(x, y);
}
constexpr bool InWholeMap(const AppState& state, std::int64_t x, std::int64_t y) {
  return WholeMap(state).Contains(x, y);
}

// The maps are sized for the whole map of the smallest cell size, so that no cell size needs
// more of them.
inline constexpr CellArea MapArea = WholeMapOf(GridOfFieldSize(SmallestFieldSize));
inline constexpr std::int64_t MapColumns = MapArea.Columns;  // 207
inline constexpr std::int64_t MapRows = MapArea.Rows;        // 193
inline constexpr std::int64_t MapStride = MapRows;

// A block of signed 64-bit cells, stored column after column: cell (x, y) is element
// x * stride + y, the stride being the block's rows. Allocated once, zero-filled, never
// resized. The window's maps are always `MapArea` (207 x 193, stride `MapStride`), and the
// code that draws and edits them counts on it; only the solver makes larger ones, for the
// whole of a benchmark map and the column and row beyond it.
class CellMap {
 public:
  CellMap() : CellMap(MapArea) {}
  explicit CellMap(CellArea area)
      : area_(area), cells_(static_cast<std::size_t>(area.Columns * area.Rows), 0) {}

  std::int64_t& operator()(std::int64_t x, std::int64_t y) { return cells_[IndexOf(x, y)]; }
  std::int64_t operator()(std::int64_t x, std::int64_t y) const { return cells_[IndexOf(x, y)]; }

  // Where cell (x, y) lies in these maps, and whether they hold it.
  std::size_t IndexOf(std::int64_t x, std::int64_t y) const {
    return static_cast<std::size_t>(x * area_.Rows + y);
  }
  bool Holds(std::int64_t x, std::int64_t y) const { return area_.Contains(x, y); }
  // The same for the window's maps, which the code of the window alone may take as given.
  static constexpr std::size_t Index(std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(x * MapStride + y);
  }
  static constexpr bool Contains(std::int64_t x, std::int64_t y) { return MapArea.Contains(x, y); }
  CellArea Area() const { return area_; }
  std::int64_t Stride() const { return area_.Rows; }

  std::int64_t* Data() { return cells_.data(); }
  const std::int64_t* Data() const { return cells_.data(); }
  std::size_t Size() const { return cells_.size(); }

 private:
  CellArea area_;
  std::vector<std::int64_t> cells_;
};

// Sets `FieldSize` for track-bar position p (0 to 15) and derives `Columns` and `Rows`.
// Nothing else changes: maps, lists, start and target keep what they hold.
void ChangeFieldSize(AppState& state, std::int64_t trackBarPosition);

// `Columns` and `Rows` from the current `FieldSize`.
void UpdateGridSize(AppState& state);

// Start at column 2 of the middle row, target three columns from the right edge. Writes the
// record itself, as the set-up of a world that has not searched yet may; a running world's
// start and target move through core/MapEdits.h, which counts the change.
void PlaceStartAndTarget(AppState& state);

}  // namespace quillfen
