#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Grid.h"

namespace quillfen::baseline {

// What one search knows about each cell, in a compact copy of the maps with a border all
// round: whether an offer of the cell is refused (a wall, closed, or beyond the grid), or the
// cell has an open record, and then that record's number and G; whether the cell is closed;
// and whether it blocks a diagonal step beside it. The maps stay the truth: the walls are
// copied in before the search and the closed cells written out after it. The copy exists so
// that the many offers of a search touch one byte per cell, and the border refuses the
// neighbours of grid cells that lie beyond the grid without any test of bounds.
class SearchCells {
  // Bits of a cell's status. A type of its own rather than a plain byte, so that writing it
  // does not make the compiler assume that every other value in memory changed.
  enum class Status : std::uint8_t {};
  static constexpr std::uint8_t RefusedBit = 0x1;
  static constexpr std::uint8_t OpenBit = 0x2;
  static constexpr std::uint8_t WallBit = 0x4;  // not 0 in `WallMap`, for the diagonal guard
  static constexpr std::uint8_t ClosedBit = 0x8;

  struct OpenSlot {
    std::uint32_t entry;
    std::int32_t g;
  };

 public:
  // Cell (x, y) for x from -1 to `MapColumns` and y from -1 to `MapRows`, column after column.
  static constexpr std::int64_t Stride = MapRows + 2;
  static constexpr std::size_t Index(std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>((x + 1) * Stride + y + 1);
  }
  static constexpr std::ptrdiff_t East = Stride;
  static constexpr std::ptrdiff_t West = -Stride;
  static constexpr std::ptrdiff_t South = 1;
  static constexpr std::ptrdiff_t North = -1;

  SearchCells() : status_(CellCount, Status{}), open_(CellCount, OpenSlot{}) {}

  // Makes the cells of the grid unseen, or refused where `WallMap` holds 1, and refuses the
  // border around it. The wall bits are copied for the grid and for the two columns and rows
  // beyond it that the diagonal guard of a grid cell or of a start just outside may read.
  // Cells further out are stale; only a start out there reaches them, and its offers test
  // the bounds.
  void Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows);

  // `ClosedMap` over the grid and the column and row beyond it: 1 where a cell was closed.
  void WriteClosed(CellMap& closedMap, std::int64_t columns, std::int64_t rows) const;

  // Raw access for the search's inner loop, valid while the cells live. Held by value in the
  // search, so that the compiler keeps the addresses in registers instead of reloading them
  // through the world after every call it cannot see into.
  class View {
   public:
    bool IsRefused(std::size_t cell) const { return (Bits(cell) & RefusedBit) != 0; }
    bool IsOpen(std::size_t cell) const { return (Bits(cell) & OpenBit) != 0; }
    bool IsWall(std::size_t cell) const { return (Bits(cell) & WallBit) != 0; }
    // The number and G of the cell's open record, while it is open.
    std::uint32_t OpenEntry(std::size_t cell) const { return open_[cell].entry; }
    std::int32_t OpenG(std::size_t cell) const { return open_[cell].g; }

    void MarkOpen(std::size_t cell, std::uint32_t entry, std::int32_t g) {
      status_[cell] = static_cast<Status>(Bits(cell) | OpenBit);
      open_[cell] = OpenSlot{entry, g};
    }
    void MarkClosed(std::size_t cell) {
      status_[cell] = static_cast<Status>((Bits(cell) & WallBit) | RefusedBit | ClosedBit);
    }

   private:
    friend class SearchCells;
    explicit View(SearchCells& cells) : status_(cells.status_.data()), open_(cells.open_.data()) {}
    std::uint8_t Bits(std::size_t cell) const { return static_cast<std::uint8_t>(status_[cell]); }

    Status* status_;
    OpenSlot* open_;
  };
  View Access() { return View(*this); }

 private:
  static constexpr std::size_t CellCount = static_cast<std::size_t>((MapColumns + 2) * Stride);

  std::vector<Status> status_;
  std::vector<OpenSlot> open_;
};

}  // namespace quillfen::baseline
