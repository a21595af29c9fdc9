#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "bench/core/baseline/SearchScratch.h"
#include "core/Search.h"
#include "core/World.h"

namespace quillfen::baseline {

// A neighbour-pattern value that offers nothing: the tests of every step fail for it.
inline constexpr std::int64_t NoNeighbours = 4;

// The heuristics' formulas, with dx and dy the distances to the target in columns and rows.
constexpr std::int32_t HeuristicValue(std::int64_t mode, std::int64_t dx, std::int64_t dy) {
  const std::int64_t low = std::min(dx, dy);
  const std::int64_t high = std::max(dx, dy);
  switch (mode) {
    case HeuristicManhatten:
      return static_cast<std::int32_t>(10 * dx + dy);  // only the columns weigh 10
    case HeuristicDiagonalShortcut:
      return static_cast<std::int32_t>(14 * low + 10 * (high - low));
    case HeuristicOwnMethod:
      return static_cast<std::int32_t>(10 * high);
    default:
      return 0;
  }
}

// One search, compiled for one heuristic and one neighbour pattern.
//
// Open records live in scratch storage, numbered by insertion, while the search runs: the
// cell status finds a cell's record, and the queue yields the record a walk of the open list
// would choose (lowest F, earliest inserted among equals). Only what is still open at the
// end is appended to `OpenList`, in insertion order, which is the list the walks leave.
// Closed records go into `ClosedList` as they close, because parent links point at them.
//
// The start and the state's target lie within columns 0 to 205 and rows 0 to 191, as every
// caller keeps them: the cells' border and the queue's room for F values are sized for that.
template <std::int64_t HeuristicMode, std::int64_t DirectionMode>
class IndexedSearch {
 public:
  IndexedSearch(World& world, SearchScratch& scratch, std::int64_t tx, std::int64_t ty)
      : world_(world),
        scratch_(scratch),
        cells_(scratch.Cells.Access()),
        order_(scratch.OpenOrder),
        open_(scratch.OpenRecords.data()),
        columns_(world.State.Columns),
        rows_(world.State.Rows),
        tx_(tx),
        ty_(ty),
        heuristicX_(world.State.TargetX),
        heuristicY_(world.State.TargetY) {}

  std::int64_t Run(std::int64_t sx, std::int64_t sy) {
    Reset();
    PathNode* start = world_.ClosedList.InsertAfterCursor();
    start->X = static_cast<std::int32_t>(sx);
    start->Y = static_cast<std::int32_t>(sy);
    cells_.MarkClosed(SearchCells::Index(sx, sy));
    ExpandNode</*Anywhere=*/true>(start);
    // The search ends once the target has a closed record of its own, whether it was chosen
    // or moved, and wherever that record stands in the closed list; the start record does not
    // count, so a start on the target closes everything reachable and finds nothing.
    while (targetRecord_ == nullptr) {
      const std::uint32_t chosen = TakeLowestF();
      if (chosen == NoEntry) {
        Finish(sx, sy);
        return 0;
      }
      ExpandNode(Close(chosen));
    }
    Finish(sx, sy);
    FillOpenList();
    BuildPath(sx, sy);
    return 1;
  }

 private:
  static constexpr std::uint32_t NoEntry = UINT32_MAX;

  void Reset() {
    world_.OpenList.Clear();
    world_.ClosedList.Clear();
    world_.PathList.Clear();
    world_.State.NodeCount = 0;
    world_.State.PathLength = 0;
    scratch_.Cells.Reset(world_.WallMap, columns_, rows_);
  }

  // `ClosedMap` is cleared over the grid and the column and row beyond it, and 1 at every
  // closed cell; the start is closed wherever it lies.
  void Finish(std::int64_t sx, std::int64_t sy) {
    world_.State.NodeCount = inserted_;
    scratch_.Cells.WriteClosed(world_.ClosedMap, columns_, rows_);
    world_.ClosedMap(sx, sy) = 1;
  }

  // Every open record has F of at least 10, so the walk's skipping of F = 0 never applies.
  std::uint32_t TakeLowestF() {
    while (!order_.Empty()) {
      const std::uint32_t entry = order_.PopFirst();
      const PathNode& record = open_[entry];
      // A cell that is no longer open was moved to the closed list by a cheaper way.
      if (cells_.IsOpen(SearchCells::Index(record.X, record.Y))) return entry;
    }
    return NoEntry;
  }

  // Copies an open record into a new closed record; the cell is open no more.
  [[gnu::always_inline]] PathNode* Close(std::uint32_t entry) {
    const PathNode& open = open_[entry];
    PathNode* closed = world_.ClosedList.InsertAfterCursor();
    *closed = open;
    cells_.MarkClosed(SearchCells::Index(open.X, open.Y));
    --stillOpen_;
    if (open.X == tx_ && open.Y == ty_) targetRecord_ = closed;
    return closed;
  }

  // Offers the neighbours of a closed record. Every record but the start lies in the grid,
  // where the border of the cells refuses what lies beyond; the start may lie anywhere, so
  // its offers test the bounds (`Anywhere`).
  template <bool Anywhere = false>
  [[gnu::always_inline]] void ExpandNode(PathNode* record) {
    using C = SearchCells;
    const std::int64_t x = record->X;
    const std::int64_t y = record->Y;
    const std::size_t cell = C::Index(x, y);
    // Without cutting, a node in column 0 or row 0 gets no diagonal at all; the guard may read
    // the extra column and row, which count whatever they hold.
    if constexpr (DirectionMode == DirectionsEightNoCutting) {
      if (x >= 1 && y >= 1 && x < columns_ + 1 && y < rows_ + 1) {
        const bool east = cells_.IsWall(cell + C::East);
        const bool west = cells_.IsWall(cell + C::West);
        const bool south = cells_.IsWall(cell + C::South);
        const bool north = cells_.IsWall(cell + C::North);
        if (!east && !south)
          Offer<Anywhere>(x + 1, y + 1, cell + C::East + C::South, DiagonalCost, record);
        if (!west && !north)
          Offer<Anywhere>(x - 1, y - 1, cell + C::West + C::North, DiagonalCost, record);
        if (!west && !south)
          Offer<Anywhere>(x - 1, y + 1, cell + C::West + C::South, DiagonalCost, record);
        if (!east && !north)
          Offer<Anywhere>(x + 1, y - 1, cell + C::East + C::North, DiagonalCost, record);
      }
    }
    if constexpr (DirectionMode < DirectionsFourDiagonal) {
      Offer<Anywhere>(x + 1, y, cell + C::East, StraightCost, record);
      Offer<Anywhere>(x - 1, y, cell + C::West, StraightCost, record);
      Offer<Anywhere>(x, y + 1, cell + C::South, StraightCost, record);
      Offer<Anywhere>(x, y - 1, cell + C::North, StraightCost, record);
    }
    if constexpr (DirectionMode == DirectionsEight || DirectionMode == DirectionsFourDiagonal) {
      Offer<Anywhere>(x + 1, y + 1, cell + C::East + C::South, DiagonalCost, record);
      Offer<Anywhere>(x - 1, y - 1, cell + C::West + C::North, DiagonalCost, record);
      Offer<Anywhere>(x - 1, y + 1, cell + C::West + C::South, DiagonalCost, record);
      Offer<Anywhere>(x + 1, y - 1, cell + C::East + C::North, DiagonalCost, record);
    }
  }

  template <bool Anywhere>
  [[gnu::always_inline]] void Offer(std::int64_t x, std::int64_t y, std::size_t cell,
                                    std::int32_t cost, PathNode* parent) {
    if constexpr (Anywhere) {
      // One unsigned comparison per axis also rejects the negative side.
      if (static_cast<std::uint64_t>(x) >= static_cast<std::uint64_t>(columns_) ||
          static_cast<std::uint64_t>(y) >= static_cast<std::uint64_t>(rows_)) {
        return;
      }
    }
    AddNode(x, y, cell, cost, parent);
  }

  // Inlined into each of its calls: it is the innermost step of the search.
  [[gnu::always_inline]] void AddNode(std::int64_t x, std::int64_t y, std::size_t cell,
                                      std::int32_t cost, PathNode* parent) {
    if (cells_.IsRefused(cell)) return;  // a wall, closed, or beyond the grid
    const std::int32_t newG = parent->G + cost;
    if (cells_.IsOpen(cell)) {
      // A cheaper way closes the node at once, unexpanded; its F never changes while open.
      if (cells_.OpenG(cell) > newG) {
        const std::uint32_t entry = cells_.OpenEntry(cell);
        PathNode& found = open_[entry];
        found.Parent = parent;
        found.G = newG;
        found.F = newG + found.H;
        Close(entry);
      }
      return;
    }
    const std::uint32_t entry = inserted_++;
    const std::int32_t h =
        HeuristicValue(HeuristicMode, std::llabs(x - heuristicX_), std::llabs(y - heuristicY_));
    open_[entry] = PathNode{
        parent, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), newG + h, newG, h};
    cells_.MarkOpen(cell, entry, newG);
    order_.Push(newG + h, entry);
    ++stillOpen_;
  }

  void FillOpenList() {
    NodeList& list = world_.OpenList;
    for (std::uint32_t entry = 0; entry < inserted_ && stillOpen_ > 0; ++entry) {
      const PathNode& record = open_[entry];
      if (cells_.IsOpen(SearchCells::Index(record.X, record.Y))) {
        *list.InsertAfterCursor() = record;
        --stillOpen_;
      }
    }
  }

  // Follows the parent links from the target's closed record back to the start.
  void BuildPath(std::int64_t sx, std::int64_t sy) {
    NodeList& path = world_.PathList;
    PathNode* closed = targetRecord_;
    world_.ClosedList.SelectRecord(closed);
    PathNode* previous = path.InsertAfterCursor();
    previous->X = closed->X;
    previous->Y = closed->Y;
    ++world_.State.PathLength;
    do {
      closed = closed->Parent;
      world_.ClosedList.SelectRecord(closed);
      PathNode* node = path.InsertAfterCursor();
      node->X = closed->X;
      node->Y = closed->Y;
      node->Parent = previous;
      ++world_.State.PathLength;
      previous = node;
    } while (previous->X != sx || previous->Y != sy);
  }

  World& world_;
  SearchScratch& scratch_;
  SearchCells::View cells_;
  OpenQueue::Run order_;  // empties the queue again when the search ends
  PathNode* open_;        // the open records by insertion number
  const std::int64_t columns_;
  const std::int64_t rows_;
  const std::int64_t tx_;  // the end test's target
  const std::int64_t ty_;
  const std::int64_t heuristicX_;  // the heuristic's target, from the state
  const std::int64_t heuristicY_;
  std::uint32_t inserted_ = 0;        // records inserted into the open list, `NodeCount`
  std::int64_t stillOpen_ = 0;        // open records not yet closed
  PathNode* targetRecord_ = nullptr;  // the target's closed record, once it has one
};

}  // namespace quillfen::baseline
