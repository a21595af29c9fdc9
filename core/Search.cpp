#include "core/Search.h"

#include <algorithm>
#include <cstdlib>

namespace quillfen {
namespace {

// One search over the world's lists. The open list keeps its insertion order for the scene,
// while the choice of the next node and the look-up of a cell go through the scratch index
// and queue instead of walks of the list. Both give the record a walk would give: the queue
// orders by F and then by insertion, which is the walk's first-inserted-wins rule.
class IndexedSearch {
 public:
  IndexedSearch(World& world, std::int64_t tx, std::int64_t ty)
      : world_(world), byCell_(world.Search.OpenByCell), order_(world.Search.OpenOrder),
        tx_(tx), ty_(ty) {}

  std::int64_t Run(std::int64_t sx, std::int64_t sy) {
    Reset();
    PathNode* start = world_.ClosedList.InsertAfterCursor();
    start->X = static_cast<std::int32_t>(sx);
    start->Y = static_cast<std::int32_t>(sy);
    world_.ClosedMap(sx, sy) = 1;
    ExpandNode(start);
    // The search ends once the target has a closed record of its own, whether it was chosen
    // or moved, and wherever that record stands in the closed list; the start record does not
    // count, so a start on the target closes everything reachable and finds nothing.
    while (targetRecord_ == nullptr) {
      PathNode* chosen = TakeLowestF();
      if (chosen == nullptr) return 0;
      ExpandNode(Close(chosen));
    }
    BuildPath(sx, sy);
    return 1;
  }

 private:
  void Reset() {
    world_.OpenList.Clear();
    world_.ClosedList.Clear();
    world_.PathList.Clear();
    world_.State.NodeCount = 0;
    world_.State.PathLength = 0;
    // Column after column, the extra column and row included.
    const auto rows = static_cast<std::ptrdiff_t>(world_.State.Rows + 1);
    for (std::int64_t x = 0; x <= world_.State.Columns; ++x) {
      std::fill_n(world_.ClosedMap.Data() + CellMap::Index(x, 0), rows, 0);
    }
    byCell_.Clear();
    order_.Clear();
  }

  // Open records all have F of at least 10, so the walk's skipping of F = 0 never applies.
  PathNode* TakeLowestF() {
    while (!order_.Empty()) {
      const std::size_t cell = order_.PopFirst();
      if (PathNode* record = byCell_.Find(cell)) return record;  // else it was moved already
    }
    return nullptr;
  }

  // Copies an open record into a new closed record and removes it from the open list.
  PathNode* Close(PathNode* open) {
    PathNode* closed = world_.ClosedList.InsertAfterCursor();
    *closed = *open;
    world_.ClosedMap(closed->X, closed->Y) = 1;
    byCell_.Erase(CellMap::Index(closed->X, closed->Y));
    world_.OpenList.SelectRecord(open);
    world_.OpenList.RemoveAtCursor();
    if (closed->X == tx_ && closed->Y == ty_) targetRecord_ = closed;
    return closed;
  }

  bool IsWall(std::int64_t x, std::int64_t y) const { return world_.WallMap(x, y) != 0; }

  void ExpandNode(PathNode* record) {
    const std::int64_t x = record->X;
    const std::int64_t y = record->Y;
    const AppState& state = world_.State;
    const std::int64_t mode = state.DirectionMode;
    // Without cutting, a node in column 0 or row 0 gets no diagonal at all; the guard may read
    // the extra column and row, which count whatever they hold.
    if (mode == DirectionsEightNoCutting && x >= 1 && y >= 1 && x < state.Columns + 1 &&
        y < state.Rows + 1) {
      if (!IsWall(x + 1, y) && !IsWall(x, y + 1)) AddNode(x + 1, y + 1, DiagonalCost, record);
      if (!IsWall(x - 1, y) && !IsWall(x, y - 1)) AddNode(x - 1, y - 1, DiagonalCost, record);
      if (!IsWall(x - 1, y) && !IsWall(x, y + 1)) AddNode(x - 1, y + 1, DiagonalCost, record);
      if (!IsWall(x + 1, y) && !IsWall(x, y - 1)) AddNode(x + 1, y - 1, DiagonalCost, record);
    }
    if (mode < DirectionsFourDiagonal) {
      AddNode(x + 1, y, StraightCost, record);
      AddNode(x - 1, y, StraightCost, record);
      AddNode(x, y + 1, StraightCost, record);
      AddNode(x, y - 1, StraightCost, record);
    }
    if (mode == DirectionsEight || mode == DirectionsFourDiagonal) {
      AddNode(x + 1, y + 1, DiagonalCost, record);
      AddNode(x - 1, y - 1, DiagonalCost, record);
      AddNode(x - 1, y + 1, DiagonalCost, record);
      AddNode(x + 1, y - 1, DiagonalCost, record);
    }
  }

  void AddNode(std::int64_t x, std::int64_t y, std::int32_t cost, PathNode* parent) {
    const AppState& state = world_.State;
    if (x < 0 || x > state.Columns - 1 || y < 0 || y > state.Rows - 1) return;
    if (world_.ClosedMap(x, y) == 1 || world_.WallMap(x, y) == 1) return;
    const std::int32_t newG = parent->G + cost;
    const std::size_t cell = CellMap::Index(x, y);
    if (PathNode* found = byCell_.Find(cell)) {
      // A cheaper way closes the node at once, unexpanded; its F never changes while open.
      if (found->G > newG) {
        found->Parent = parent;
        found->G = newG;
        found->F = newG + found->H;
        Close(found);
      }
      return;
    }
    world_.OpenList.SelectLast();
    PathNode* node = world_.OpenList.InsertAfterCursor();
    node->Parent = parent;
    node->X = static_cast<std::int32_t>(x);
    node->Y = static_cast<std::int32_t>(y);
    node->G = newG;
    node->H = Heuristic(state, x, y);
    node->F = node->G + node->H;
    byCell_.Insert(cell, node);
    order_.Push(node->F, static_cast<std::uint64_t>(world_.State.NodeCount), cell);
    ++world_.State.NodeCount;
  }

  // Follows the parent links from the target's closed record back to the start.
  void BuildPath(std::int64_t sx, std::int64_t sy) {
    NodeList& path = world_.PathList;
    PathNode* closed = targetRecord_;
    world_.ClosedList.SelectRecord(targetRecord_);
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
  OpenIndex& byCell_;
  OpenQueue& order_;
  const std::int64_t tx_;
  const std::int64_t ty_;
  PathNode* targetRecord_ = nullptr;  // the target's closed record, once it has one
};

}  // namespace

std::int64_t FindPath(World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                      std::int64_t ty) {
  return IndexedSearch(world, tx, ty).Run(sx, sy);
}

std::int32_t Heuristic(const AppState& state, std::int64_t x, std::int64_t y) {
  const std::int64_t dx = std::llabs(x - state.TargetX);
  const std::int64_t dy = std::llabs(y - state.TargetY);
  const std::int64_t low = std::min(dx, dy);
  const std::int64_t high = std::max(dx, dy);
  switch (state.HeuristicMode) {
    case HeuristicManhatten:
      return static_cast<std::int32_t>(10 * dx + dy);
    case HeuristicDiagonalShortcut:
      return static_cast<std::int32_t>(14 * low + 10 * (high - low));
    case HeuristicOwnMethod:
      return static_cast<std::int32_t>(10 * high);
    default:
      return 0;
  }
}

}  // namespace quillfen
