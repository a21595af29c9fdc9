#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>

#include "core/Moves.h"
#include "core/Search.h"
#include "core/SearchExtent.h"
#include "core/SearchScratch.h"
#include "core/SearchState.h"
#include "core/World.h"

namespace quillfen {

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

// One search, compiled for one heuristic and one neighbour pattern, and with or without the
// trace (`Traced`), so that the program's ordinary searches carry no trace code at all.
//
// Open records exist only as their cells while the search runs: the cell's word holds G and
// its open slot parent, H and coordinates, and the queue yields the cell a walk of the open
// list would choose (lowest F, earliest inserted among equals). Only what is still open at
// the end is written into `OpenList`, in insertion order, which is the list the walks leave.
// Closed records go into `ClosedList` as they close, because parent links point at them.
//
// The start and the state's target lie within the grid of the smallest cell size, columns 0
// to 205 and rows 0 to 191, as every caller keeps them, or on a larger world's map within its
// grid: the cells' border and the queue's room for F values are sized for that. `Extent`
// says where the cells lie in the world's maps (core/SearchExtent.h).
template <std::int64_t HeuristicMode, std::int64_t DirectionMode, bool Traced = false,
          typename Extent = WindowExtent>
class IndexedSearch {
  using C = SearchCells;

 public:
  IndexedSearch(World& world, std::int64_t tx, std::int64_t ty, SearchTrace* trace = nullptr)
      : world_(world),
        scratch_(world.Search.Scratch()),
        extent_(scratch_.Cells, world.WallMap),
        trace_(trace),
        words_(scratch_.Cells.Words()),
        open_(scratch_.Cells.Open()),
        walls_(world.WallMap.Data()),
        inserted_(scratch_.Inserted.get()),
        insertionOfCell_(scratch_.InsertionOfCell.get()),
        order_(scratch_.OpenOrder),
        closed_(Reset(world)),
        plainWalls_(scratch_.Cells.PlainWalls()),
        grid_(SearchableGrid(world.State)),
        targetCell_(grid_.Contains(tx, ty) ? extent_.Index(tx, ty) : SIZE_MAX),
        heuristicX_(world.State.TargetX),
        heuristicY_(world.State.TargetY),
        traceOffers_(Traced && trace != nullptr && trace->RecordOffers) {}

  // The search up to state `stopAfter`; the stop costs one comparison per chosen node.
  SearchProgress Run(std::int64_t sx, std::int64_t sy, std::int64_t stopAfter = NoStop) {
    PathNode* start = closed_.Append(
        PathNode{nullptr, static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy), 0, 0, 0});
    // A start on a wall keeps its word: it refuses offers all the same, and the guard of its
    // neighbours still sees the wall.
    std::int32_t& startWord = words_[extent_.Index(sx, sy)];
    if (!(plainWalls_ && startWord == C::Refused)) startWord = C::Closed;
    if constexpr (Traced) TraceClosed(0, ClosedOrigin::Start);
    ExpandStart(start, sx, sy);
    SearchProgress progress;
    // Counted apart: a field of the returned progress would be written out at every choice.
    std::int64_t expansions = 0;
    PathNode* lastChosen = nullptr;
    // The search ends once the target has a closed record of its own, whether it was chosen
    // or moved, and wherever that record stands in the closed list; the start record does not
    // count, so a start on the target closes everything reachable and finds nothing.
    while (targetRecord_ == nullptr) {
      std::size_t slot = 0;
      const std::size_t chosen = TakeLowestF(slot);
      if (chosen == NoCell) break;
      if (expansions >= stopAfter) {
        // Stopped before the choice: the chosen cell is still open, and stays so.
        progress.Stopped = true;
        progress.NextChosen = CellRef{open_[slot].x, open_[slot].y};
        break;
      }
      const C::OpenCell& open = open_[slot];
      const std::int64_t x = open.x;
      const std::int64_t y = open.y;
      const std::int32_t g = words_[chosen];
      lastChosen = Close<ClosedOrigin::Chosen>(
          chosen, PathNode{open.parent, open.x, open.y, g + open.h, g, open.h});
      Expand(lastChosen, chosen, x, y, g);
      ++expansions;
    }
    progress.Expansions = expansions;
    if (lastChosen != nullptr) progress.LastChosen = CellRef{lastChosen->X, lastChosen->Y};
    closed_.Finish();
    Finish(sx, sy);
    if (targetRecord_ != nullptr || progress.Stopped) FillOpenList();
    if (targetRecord_ != nullptr) {
      BuildPath(sx, sy);
      progress.Result = 1;
    }
    return progress;
  }

 private:
  static constexpr std::size_t NoCell = SIZE_MAX;
  static constexpr std::span<const Move> Pattern = MovesOf(DirectionMode);

  // Clears the lists and counters and makes the cells ready; the closed list is then empty
  // for the appender.
  NodeList& Reset(World& world) {
    if constexpr (Traced) {
      // Emptied, not replaced: a replay searches again for every state it shows, and its
      // offers alone fill megabytes that are then not allocated and faulted in anew.
      trace_->OpenInsertion.clear();
      trace_->ClosedInsertion.clear();
      trace_->ClosedOrigins.clear();
      trace_->Offers.clear();
    }
    world.OpenList.Clear();
    world.ClosedList.Clear();
    world.PathList.Clear();
    world.State.NodeCount = 0;
    world.State.PathLength = 0;
    scratch_.Cells.Reset(world.WallMap, world.State.Columns, world.State.Rows);
    return world.ClosedList;
  }

  // `ClosedMap` is cleared over the grid and the column and row beyond it, and 1 at every
  // closed cell; the start is closed wherever it lies.
  void Finish(std::int64_t sx, std::int64_t sy) {
    world_.State.NodeCount = insertions_;
    scratch_.Cells.WriteClosed(world_.ClosedMap, grid_.Columns, grid_.Rows);
    world_.ClosedMap(sx, sy) = 1;
  }

  // Every open record has F of at least 10, so the walk's skipping of F = 0 never applies.
  // Gives the chosen cell, and its open slot in `slot`.
  std::size_t TakeLowestF(std::size_t& slot) {
    std::uint32_t entry;
    while (order_.TryPopFirst(entry)) {
      const std::uint32_t cell = CellOfEntry(entry);
      // A cell that is no longer open was moved to the closed list by a cheaper way.
      if (words_[cell] > 0) {
        slot = entry;
        return cell;
      }
    }
    return NoCell;
  }

  void TraceClosed(std::uint32_t insertion, ClosedOrigin origin) {
    trace_->ClosedInsertion.push_back(insertion);
    trace_->ClosedOrigins.push_back(origin);
    if (origin == ClosedOrigin::Chosen) ++tracedExpansions_;
  }

  // What the offer of the neighbour (x + Dx, y + Dy) of the node at `cell` comes to, told in
  // the order of the rules from the cells as they are before the offer acts on them. The
  // search itself asks the guard last, since a refusal has the same effect whatever refused.
  template <bool Anywhere, Move Step>
  void TraceOffer(std::size_t cell, std::int64_t x, std::int64_t y, std::int32_t g) {
    if (tracedExpansions_ < trace_->RecordOffersFrom) return;
    constexpr bool Guard = Step.Guarded;
    constexpr int Dx = Step.Dx;
    constexpr int Dy = Step.Dy;
    constexpr std::int32_t cost = Step.Cost;
    const std::int64_t nx = x + Dx;
    const std::int64_t ny = y + Dy;
    OfferRecord offer;
    offer.Expansion = tracedExpansions_;
    offer.Cell = CellRef{nx, ny};
    offer.G = g + cost;
    const auto vetoedBy = [&](std::int64_t wx, std::int64_t wy) {
      offer.Outcome = OfferOutcome::Vetoed;
      offer.VetoedBy = CellRef{wx, wy};
    };
    const bool guardedDiagonals =
        Anywhere ? GetsGuardedDiagonals(grid_, x, y) : PastFirstColumnAndRow(x, y);
    if (Guard && !guardedDiagonals) {
      offer.Outcome = OfferOutcome::Vetoed;
    } else if (Guard && world_.WallMap(nx, y) != 0) {
      vetoedBy(nx, y);
    } else if (Guard && world_.WallMap(x, ny) != 0) {
      vetoedBy(x, ny);
    } else if (!grid_.Contains(nx, ny)) {
      offer.Outcome = OfferOutcome::Outside;
    } else if (world_.WallMap(nx, ny) == 1) {
      offer.Outcome = OfferOutcome::Wall;
    } else if (const std::size_t next = cell + WordOffset({Dx, Dy}); words_[next] == C::Closed) {
      offer.Outcome = OfferOutcome::Closed;
    } else if (words_[next] == C::Unseen) {
      offer.Outcome = OfferOutcome::NewRecord;
      offer.H =
          HeuristicValue(HeuristicMode, std::llabs(nx - heuristicX_), std::llabs(ny - heuristicY_));
      offer.Insertion = insertions_ + 1;
    } else {
      offer.Outcome = offer.G < words_[next] ? OfferOutcome::MovedIn : OfferOutcome::NotCheaper;
      offer.H = OpenH(next, nx, ny);
      offer.Insertion = insertionOfCell_[next];
    }
    trace_->Offers.push_back(offer);
  }

  // Writes the closed record of an open cell.
  template <ClosedOrigin Origin>
  [[gnu::always_inline]] PathNode* Close(std::size_t cell, const PathNode& record) {
    PathNode* closed = closed_.Append(record);
    words_[cell] = C::Closed;
    if constexpr (Traced) TraceClosed(insertionOfCell_[cell], Origin);
    if (cell == targetCell_) targetRecord_ = closed;
    return closed;
  }

  // The start may lie anywhere, even beyond the grid's border, so its offers test the bounds.
  void ExpandStart(PathNode* start, std::int64_t x, std::int64_t y) {
    Offers</*Anywhere=*/true>(start, extent_.Index(x, y), x, y, 0);
  }

  // Every record but the start lies in the grid, where the border refuses what lies beyond.
  [[gnu::always_inline]] void Expand(PathNode* record, std::size_t cell, std::int64_t x,
                                     std::int64_t y, std::int32_t g) {
    Offers</*Anywhere=*/false>(record, cell, x, y, g);
  }

  // The neighbours in the order of the pattern, each offer compiled for its own move.
  template <bool Anywhere>
  [[gnu::always_inline]] void Offers(PathNode* record, std::size_t cell, std::int64_t x,
                                     std::int64_t y, std::int32_t g) {
    if constexpr (!Pattern.empty()) {
      OfferEach<Anywhere>(std::make_index_sequence<Pattern.size()>{}, record, cell, x, y, g);
    }
  }

  template <bool Anywhere, std::size_t... MoveIndex>
  [[gnu::always_inline]] void OfferEach(std::index_sequence<MoveIndex...>, PathNode* record,
                                        std::size_t cell, std::int64_t x, std::int64_t y,
                                        std::int32_t g) {
    (Offer<Anywhere, Pattern[MoveIndex]>(record, cell, x, y, g), ...);
  }

  // How far a neighbour's word and its cell of `WallMap` lie from a cell's: constants on the
  // window's maps.
  [[gnu::always_inline]] constexpr std::ptrdiff_t WordOffset(CellOffset offset) const {
    return offset.Dx * extent_.East() + offset.Dy * extent_.South();
  }
  [[gnu::always_inline]] constexpr std::ptrdiff_t WallOffset(CellOffset offset) const {
    return offset.Dx * extent_.WallEast() + offset.Dy;
  }

  // Whether the guard against cutting lets the diagonal pass from (x, y).
  template <bool Anywhere, Move Diagonal>
  [[gnu::always_inline]] bool NoCutting(std::size_t cell, std::int64_t x, std::int64_t y) const {
    // The words of the cells beside the diagonal are reached by plain multiples of the step,
    // checked against the guard's cells: through a local array, or as constants of their
    // own, the same offsets make g++ keep less of the search in registers and run about 3 %
    // more instructions in the largest searches.
    constexpr int Dx = Diagonal.Dx;
    constexpr int Dy = Diagonal.Dy;
    static_assert(
        CellsBesideDiagonal(Diagonal)[0].Dx == Dx && CellsBesideDiagonal(Diagonal)[0].Dy == 0 &&
        CellsBesideDiagonal(Diagonal)[1].Dx == 0 && CellsBesideDiagonal(Diagonal)[1].Dy == Dy);
    if constexpr (Anywhere) {
      if (!GetsGuardedDiagonals(grid_, x, y)) return false;
    } else if (!PastFirstColumnAndRow(x, y)) {
      return false;  // any other node lies in the grid, so within the whole map
    } else if (plainWalls_) {
      // A neighbour holds a wall exactly where its word is `Refused`, as the words of the
      // column and row beyond the grid are made to say.
      // Written apart for each layout: through the extent's South(), though it is 1 as
      // `C::South` is, g++ runs the window's largest searches in 1.5 % more instructions.
      if constexpr (Extent::ByRows) {
        return words_[cell + Dx] != C::Refused && words_[cell + Dy * extent_.South()] != C::Refused;
      } else {
        return words_[cell + Dx * extent_.East()] != C::Refused &&
               words_[cell + Dy * C::South] != C::Refused;
      }
    }
    const std::int64_t* wall = walls_ + extent_.WallIndex(x, y);
    return !VetoesDiagonal(wall[WallOffset(CellsBesideDiagonal(Diagonal)[0])]) &&
           !VetoesDiagonal(wall[WallOffset(CellsBesideDiagonal(Diagonal)[1])]);
  }

  // The innermost step of the search, inlined into each of its uses: one load and one
  // comparison decide it for refused, closed and not cheaper cells alike. The guard against
  // cutting, which has no effect of its own, is asked only after that.
  template <bool Anywhere, Move Step>
  [[gnu::always_inline]] void Offer(PathNode* parent, std::size_t cell, std::int64_t x,
                                    std::int64_t y, std::int32_t g) {
    if constexpr (Traced) {
      if (traceOffers_) TraceOffer<Anywhere, Step>(cell, x, y, g);
    }
    if constexpr (Anywhere) {
      if (!grid_.Contains(x + Step.Dx, y + Step.Dy)) return;
    }
    const std::size_t next = cell + WordOffset({Step.Dx, Step.Dy});
    const std::int32_t word = words_[next];
    const std::int32_t newG = g + Step.Cost;
    if (newG >= word) return;
    if constexpr (Step.Guarded) {
      if (!NoCutting<Anywhere, Step>(cell, x, y)) return;
    }
    // The coordinates come from the parent's record rather than registers kept for them
    // through every offer.
    const std::int64_t nx = parent->X + Step.Dx;
    const std::int64_t ny = parent->Y + Step.Dy;
    if (word != C::Unseen) {
      // A cheaper way closes the node at once, unexpanded; its H never changes while open.
      const std::int32_t h = OpenH(next, nx, ny);
      Close<ClosedOrigin::MovedIn>(
          next, PathNode{parent, static_cast<std::int32_t>(nx), static_cast<std::int32_t>(ny),
                         newG + h, newG, h});
      return;
    }
    Insert(parent, next, nx, ny, newG);
  }

  [[gnu::always_inline]] void Insert(PathNode* parent, std::size_t cell, std::int64_t x,
                                     std::int64_t y, std::int32_t g) {
    const std::int32_t h =
        HeuristicValue(HeuristicMode, std::llabs(x - heuristicX_), std::llabs(y - heuristicY_));
    words_[cell] = g;
    open_[Extent::Fixed ? cell : insertions_] =
        C::OpenCell{parent, h, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    order_.Push(g + h, Extent::Fixed ? static_cast<std::uint32_t>(cell) : insertions_);
    inserted_[insertions_++] = static_cast<std::uint32_t>(cell);
    if constexpr (Traced) insertionOfCell_[cell] = insertions_;
  }

  // H of the open cell at `cell`, (x, y). The window's maps keep the open slots by cell, all
  // within the caches, where H is one load. A large map's slots are by insertion number, like
  // the queue's entries, so that they are written one after the other and read back in much
  // the same order; a slot by cell would miss the caches at nearly every choice. Its H is
  // then worked out again from the coordinates, as it was when the cell opened, since the
  // cell's insertion number is not kept.
  [[gnu::always_inline]] std::int32_t OpenH(std::size_t cell, std::int64_t x,
                                            std::int64_t y) const {
    if constexpr (Extent::Fixed) {
      return open_[cell].h;
    } else {
      return HeuristicValue(HeuristicMode, std::llabs(x - heuristicX_),
                            std::llabs(y - heuristicY_));
    }
  }

  // The queue's entries are cells on the window's maps, whose links all stay in the caches. On
  // a large map they are insertion numbers instead: the links of the queue are then written
  // one after the other as cells open, and read back in much the same order, where links by
  // cell would lie as far apart as the cells, a miss of the caches at nearly every choice.
  [[gnu::always_inline]] std::uint32_t CellOfEntry(std::uint32_t entry) const {
    if constexpr (Extent::Fixed) {
      return entry;
    } else {
      return inserted_[entry];
    }
  }

  // Every closed record but the start's came from an open one.
  void FillOpenList() {
    NodeList& list = world_.OpenList;
    auto stillOpen = static_cast<std::int64_t>(insertions_) -
                     static_cast<std::int64_t>(world_.ClosedList.Count() - 1);
    for (std::uint32_t entry = 0; entry < insertions_ && stillOpen > 0; ++entry) {
      const std::size_t cell = inserted_[entry];
      const std::int32_t g = words_[cell];
      if (g <= 0) continue;
      const C::OpenCell& open = open_[Extent::Fixed ? cell : entry];
      *list.InsertAfterCursor() = PathNode{open.parent, open.x, open.y, g + open.h, g, open.h};
      if constexpr (Traced) trace_->OpenInsertion.push_back(entry + 1);
      --stillOpen;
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
  const Extent extent_;
  SearchTrace* trace_;  // filled when `Traced`
  // The scratch's arrays, held here so that the compiler keeps their addresses in registers.
  std::int32_t* words_;
  C::OpenCell* open_;
  const std::int64_t* walls_;
  std::uint32_t* inserted_;
  std::uint32_t* insertionOfCell_;
  OpenQueue::BasicRun<!Extent::Fixed> order_;  // empties the queue again when the search ends
  NodeList::Appender closed_;                  // made after `Reset` cleared the list
  const bool plainWalls_;                      // the guard may read the words instead of the map
  const CellArea grid_;
  const std::size_t targetCell_;   // the end test's target, or none when beyond the grid
  const std::int64_t heuristicX_;  // the heuristic's target, from the state
  const std::int64_t heuristicY_;
  std::uint32_t insertions_ = 0;        // records inserted into the open list, `NodeCount`
  PathNode* targetRecord_ = nullptr;    // the target's closed record, once it has one
  const bool traceOffers_;              // the trace asks for every offer
  std::uint32_t tracedExpansions_ = 0;  // nodes chosen and expanded so far, when `Traced`
};

}  // namespace quillfen
