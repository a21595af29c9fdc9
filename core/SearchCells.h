#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Grid.h"

namespace quillfen {

// What one search knows about each cell, in a compact copy of the maps with a border all
// round: whether an offer of the cell is refused (a wall, already closed, or beyond the
// grid), or the cell has an open record, and then that record's number; and whether the
// cell blocks a diagonal step beside it. The maps stay the truth; the copy exists so that the
// many offers of a search touch one byte per cell, and the border refuses the neighbours of
// grid cells that lie beyond the grid without any test of bounds.
class SearchCells {
 private:
  // The offer in the low bits, the wall bit above. A type of its own rather than a plain
  // byte, so that writing it does not make the compiler assume every other value changed.
  enum class Status : std::uint8_t {};
  static constexpr std::uint8_t OfferMask = 0x3;
  static constexpr std::uint8_t WallBit = 0x4;

 public:
  enum class Offer : std::uint8_t { Unseen = 0, Refused = 1, Open = 2 };

  // Cell (x, y) for x from -1 to `MapColumns` and y from -1 to `MapRows`, column after column.
  static constexpr std::int64_t Stride = MapRows + 2;
  static constexpr std::size_t Index(std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>((x + 1) * Stride + y + 1);
  }
  static constexpr std::ptrdiff_t East = Stride;
  static constexpr std::ptrdiff_t West = -Stride;
  static constexpr std::ptrdiff_t South = 1;
  static constexpr std::ptrdiff_t North = -1;

  SearchCells() : status_(CellCount, Status{}), entry_(CellCount, 0) {}

  // Makes the cells of the grid unseen, or refused where `WallMap` holds 1, and refuses the
  // border around it. The wall bits are copied for the grid and for the two columns and rows
  // beyond it that the diagonal guard of a grid cell or of a start just outside may read.
  // Cells further out are stale; only a start out there reaches them, and its offers test
  // the bounds.
  void Reset(const CellMap& wallMap, std::int64_t columns, std::int64_t rows);

  // Raw access for the search's inner loop, valid until the cells are destroyed. Held by
  // value in the search, so that the compiler keeps the addresses in registers instead of
  // reloading them through the world after every call it cannot see into.
  class View {
   public:
    Offer OfferOf(std::size_t cell) const {
      return static_cast<Offer>(static_cast<std::uint8_t>(status_[cell]) & OfferMask);
    }
    // A diagonal guard's test: any value other than 0 in `WallMap`.
    bool IsWall(std::size_t cell) const {
      return (static_cast<std::uint8_t>(status_[cell]) & WallBit) != 0;
    }
    // The number of the cell's open record, while its offer is `Open`.
    std::uint32_t OpenEntry(std::size_t cell) const { return entry_[cell]; }

    void MarkOpen(std::size_t cell, std::uint32_t entry) {
      SetOffer(cell, Offer::Open);
      entry_[cell] = entry;
    }
    void MarkClosed(std::size_t cell) { SetOffer(cell, Offer::Refused); }

   private:
    friend class SearchCells;
    View(SearchCells& cells) : status_(cells.status_.data()), entry_(cells.entry_.data()) {}

    void SetOffer(std::size_t cell, Offer offer) {
      const auto wall = static_cast<std::uint8_t>(static_cast<std::uint8_t>(status_[cell]) & WallBit);
      status_[cell] = static_cast<Status>(wall | static_cast<std::uint8_t>(offer));
    }

    SearchCells::Status* status_;
    std::uint32_t* entry_;
  };
  View Access() { return View(*this); }

 private:
  static constexpr std::size_t CellCount = static_cast<std::size_t>((MapColumns + 2) * Stride);
  static Status StatusOf(std::int64_t wall, bool inGrid) {
    const auto offer = static_cast<std::uint8_t>(wall == 1 || !inGrid ? Offer::Refused : Offer::Unseen);
    return static_cast<Status>((wall != 0 ? WallBit : 0) | offer);
  }
  std::vector<Status> status_;
  std::vector<std::uint32_t> entry_;
};

}  // namespace quillfen
