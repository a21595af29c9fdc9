#include "tests/robustness/driver/WorldInvariants.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "core/Search.h"
#include "tests/robustness/driver/InvariantHelpers.h"

// What every search must leave behind: the lists, the closed map, the counters and the path.

namespace quillfen {
namespace {

using namespace invariants;

bool InGrid(const SearchCall& call, std::int64_t x, std::int64_t y) {
  return x >= 0 && x < call.Columns && y >= 0 && y < call.Rows;
}

// The first rule a record of the open or closed list breaks, told apart without building a
// report: the checks below run for every record of every search, and the report is built
// only for the record that broke one.
enum class NodeFault : std::uint8_t {
  None,
  OffMap,
  Duplicate,
  NotBareStart,
  OutsideGrid,
  OnWall,
  Parent,
  Step,
  Costs
};

struct Step {
  bool Allowed = false;
  std::int32_t Cost = 0;
};

// What the record checks of one search read, in a few registers, with every check inlined
// into the walks over the lists.
struct RecordCheck {
  const SearchCall& Call;
  const std::int64_t* Walls;
  const PathNode* const* ClosedRecord;

  [[gnu::always_inline]] bool IsClosedRecord(const PathNode* record) const {
    if (record == nullptr || !CellMap::Contains(record->X, record->Y)) return false;
    return ClosedRecord[CellIndex(record->X, record->Y)] == record;
  }

  [[gnu::always_inline]] bool Free(std::int64_t x, std::int64_t y) const {
    return Walls[CellIndex(x, y)] == 0;
  }

  [[gnu::always_inline]] Step StepBetween(const PathNode& from, std::int64_t toX,
                                          std::int64_t toY) const {
    const std::int64_t dx = std::llabs(toX - from.X);
    const std::int64_t dy = std::llabs(toY - from.Y);
    const bool straight = dx + dy == 1;
    const bool diagonal = dx == 1 && dy == 1;
    bool allowed = false;
    switch (Call.DirectionMode) {
      case DirectionsEight:
        allowed = straight || diagonal;
        break;
      case DirectionsEightNoCutting:
        // No corner cutting, and no diagonal at all from column 0 or row 0.
        allowed = straight || (diagonal && from.X >= 1 && from.Y >= 1 && from.X <= Call.Columns &&
                               from.Y <= Call.Rows && Free(toX, from.Y) && Free(from.X, toY));
        break;
      case DirectionsFourStraight:
        allowed = straight;
        break;
      case DirectionsFourDiagonal:
        allowed = diagonal;
        break;
      default:
        break;
    }
    return {allowed, diagonal ? DiagonalCost : StraightCost};
  }

  // A record of the open or closed list other than the start: on a free cell of the grid,
  // reached from a closed record by a step of the pattern, with the costs of that step.
  [[gnu::always_inline]] NodeFault LinkedNodeFault(const PathNode& node) const {
    if (!InGrid(Call, node.X, node.Y)) return NodeFault::OutsideGrid;
    if (!Free(node.X, node.Y)) return NodeFault::OnWall;
    if (!IsClosedRecord(node.Parent)) return NodeFault::Parent;
    const PathNode& parent = *node.Parent;
    const Step step = StepBetween(parent, node.X, node.Y);
    if (!step.Allowed) return NodeFault::Step;
    if (node.G != parent.G + step.Cost || node.F != node.G + node.H || node.H < 0) {
      return NodeFault::Costs;
    }
    return NodeFault::None;
  }
};

[[gnu::noinline]] Violation DescribeNodeFault(NodeFault fault, const SearchCall& call,
                                              const PathNode& node, const char* list) {
  const std::string where = std::string(list) + " record " + Cell(node.X, node.Y);
  switch (fault) {
    case NodeFault::OffMap:
      return {"node-cell", where + " lies off the map"};
    case NodeFault::Duplicate:
      if (std::string_view(list) == "closed") {
        return {"duplicate-cell", "cell " + Cell(node.X, node.Y) + " is closed twice"};
      }
      return {"duplicate-cell", where + " shares its cell with another record"};
    case NodeFault::NotBareStart:
      return {"closed-start", "the first closed record " + Cell(node.X, node.Y) +
                                  " is not the bare start " + Cell(call.StartX, call.StartY)};
    case NodeFault::OutsideGrid:
      return {"node-cell", where + " lies outside the grid"};
    case NodeFault::OnWall:
      return {"node-cell", where + " is on a wall"};
    case NodeFault::Parent:
      return {"parent", where + " has a parent that is not a closed record"};
    case NodeFault::Step:
      return {"step", where + " is reached from " + Cell(node.Parent->X, node.Parent->Y) +
                          ", a step the neighbour pattern " + std::to_string(call.DirectionMode) +
                          " does not allow"};
    case NodeFault::Costs:
      return {"costs", where + " has F " + std::to_string(node.F) + ", G " +
                           std::to_string(node.G) + ", H " + std::to_string(node.H) +
                           " after a parent with G " + std::to_string(node.Parent->G)};
    case NodeFault::None:
      break;
  }
  return {"internal", where + " was reported without a fault"};
}

}  // namespace

SearchCall NoteSearch(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                      std::int64_t ty, std::int64_t result) {
  const AppState& state = world.State;
  return {sx,    sy, tx, ty, state.Columns, state.Rows, state.DirectionMode, state.HeuristicMode,
          result};
}

InvariantChecker::InvariantChecker()
    : closedRecord_(static_cast<std::size_t>(MapColumns * MapRows)),
      closedMark_(closedRecord_.size()),
      openSeen_(closedRecord_.size()),
      closedMarked_(closedRecord_.size()),
      openMarked_(closedRecord_.size()) {}

// The walks note only which record broke which rule: the report is built after them.
std::optional<Violation> InvariantChecker::CheckClosedList(const World& world,
                                                           const SearchCall& call) {
  ForgetClosedCells();
  // A cell is marked at most once, so the marks fit.
  std::uint32_t* const marks = closedMarked_.data();
  std::size_t marked = 0;
  const RecordCheck check{call, world.WallMap.Data(), closedRecord_.data()};
  std::int64_t order = 0;
  NodeFault fault = NodeFault::None;
  const PathNode* failed = nullptr;
  world.ClosedList.ForEach([&](const PathNode& node) {
    if (fault != NodeFault::None) return;
    if (!CellMap::Contains(node.X, node.Y)) {
      fault = NodeFault::OffMap;
    } else {
      const std::size_t cell = CellIndex(node.X, node.Y);
      if (closedRecord_[cell] != nullptr) {
        fault = NodeFault::Duplicate;
      } else {
        if (order == 0) {
          if (node.X != call.StartX || node.Y != call.StartY || node.Parent != nullptr ||
              node.F != 0 || node.G != 0 || node.H != 0) {
            fault = NodeFault::NotBareStart;
          }
        } else {
          // Only the records before this one are indexed yet, so a parent closed later fails.
          fault = check.LinkedNodeFault(node);
        }
        if (order++ == 0) firstClosed_ = &node;
        closedRecord_[cell] = &node;
        closedMark_[cell] = 1;
        marks[marked++] = static_cast<std::uint32_t>(cell);
      }
    }
    if (fault != NodeFault::None) failed = &node;
  });
  closedMarkedCount_ = marked;
  if (failed != nullptr) return DescribeNodeFault(fault, call, *failed, "closed");
  if (order == 0) return Broken("closed-start", "the closed list is empty");
  return std::nullopt;
}

std::optional<Violation> InvariantChecker::CheckOpenList(const World& world,
                                                         const SearchCall& call) {
  for (std::size_t i = 0; i < openMarkedCount_; ++i) openSeen_[openMarked_[i]] = 0;
  std::uint32_t* const marks = openMarked_.data();
  std::size_t marked = 0;
  const RecordCheck check{call, world.WallMap.Data(), closedRecord_.data()};
  NodeFault fault = NodeFault::None;
  const PathNode* failed = nullptr;
  world.OpenList.ForEach([&](const PathNode& node) {
    if (fault != NodeFault::None) return;
    fault = check.LinkedNodeFault(node);
    if (fault == NodeFault::None) {
      const std::size_t cell = CellIndex(node.X, node.Y);
      if (closedRecord_[cell] != nullptr || openSeen_[cell] != 0) fault = NodeFault::Duplicate;
      if (openSeen_[cell] == 0) {
        openSeen_[cell] = 1;
        marks[marked++] = static_cast<std::uint32_t>(cell);
      }
    }
    if (fault != NodeFault::None) failed = &node;
  });
  openMarkedCount_ = marked;
  if (failed != nullptr) return DescribeNodeFault(fault, call, *failed, "open");
  return std::nullopt;
}

// Over the range the search cleared, the closed map marks exactly the closed cells.
std::optional<Violation> InvariantChecker::CheckClosedMap(const World& world,
                                                          const SearchCall& call) const {
  const std::int64_t* closedMap = world.ClosedMap.Data();
  const std::int64_t* marks = closedMark_.data();
  for (std::int64_t x = 0; x <= call.Columns; ++x) {
    // A column at a time as one comparison of memory, as every frame repeats this.
    const std::size_t column = CellIndex(x, 0);
    const std::size_t end = column + static_cast<std::size_t>(call.Rows) + 1;
    if (std::equal(closedMap + column, closedMap + end, marks + column)) continue;
    for (std::size_t cell = column; cell < end; ++cell) {
      if (closedMap[cell] != marks[cell]) {
        return Broken("closed-map", "ClosedMap" +
                                        Cell(x, static_cast<std::int64_t>(cell - column)) + " is " +
                                        std::to_string(closedMap[cell]) +
                                        ", the closed list says " + std::to_string(marks[cell]));
      }
    }
  }
  return std::nullopt;
}

// The search ends exactly when the target has a closed record of its own; then the counters
// agree with the lists.
std::optional<Violation> InvariantChecker::CheckOutcome(const World& world,
                                                        const SearchCall& call) const {
  const AppState& state = world.State;
  const std::int64_t open = static_cast<std::int64_t>(world.OpenList.Count());
  const std::int64_t closed = static_cast<std::int64_t>(world.ClosedList.Count());
  if (state.NodeCount != open + closed - 1) {
    return Broken("node-count", "NodeCount " + std::to_string(state.NodeCount) + " with " +
                                    std::to_string(open) + " open and " + std::to_string(closed) +
                                    " closed records");
  }
  if (state.PathLength != static_cast<std::int64_t>(world.PathList.Count())) {
    return Broken("path-length", "PathLength " + std::to_string(state.PathLength) + " with " +
                                     std::to_string(world.PathList.Count()) + " path records");
  }
  const bool targetClosed = CellMap::Contains(call.TargetX, call.TargetY) &&
                            closedRecord_[CellIndex(call.TargetX, call.TargetY)] != nullptr &&
                            closedRecord_[CellIndex(call.TargetX, call.TargetY)] != firstClosed_;
  if (call.Result != (targetClosed ? 1 : 0)) {
    return Broken("end-test", "the search returned " + std::to_string(call.Result) +
                                  (targetClosed ? " with " : " without ") +
                                  "a closed record on the target " +
                                  Cell(call.TargetX, call.TargetY));
  }
  if (call.Result == 0 && (open != 0 || !world.PathList.Empty())) {
    return Broken("end-test", "a search that found nothing left " + std::to_string(open) +
                                  " open and " + std::to_string(world.PathList.Count()) +
                                  " path records");
  }
  return std::nullopt;
}

// The path runs from the target to the start along the target's parent links. Every link of
// that chain was checked as a closed record, so each step is one the pattern allows and no
// cell but the start is a wall or outside the grid.
std::optional<Violation> InvariantChecker::CheckPath(const World& world,
                                                     const SearchCall& call) const {
  if (call.Result != 1) return std::nullopt;
  const PathNode* along = closedRecord_[CellIndex(call.TargetX, call.TargetY)];
  const PathNode* previous = nullptr;
  std::int64_t index = 0;
  std::optional<Violation> broken;
  world.PathList.ForEach([&](const PathNode& node) {
    if (broken) return;
    const auto where = [&] {
      return "path record " + std::to_string(index) + " " + Cell(node.X, node.Y);
    };
    if (node.Parent != previous || node.F != 0 || node.G != 0 || node.H != 0) {
      broken = Broken("path-links", where() + " is not linked to the one before it");
    } else if (along == nullptr || node.X != along->X || node.Y != along->Y) {
      broken = Broken("path-chain", where() + " leaves the parent links of the target");
    }
    previous = &node;
    along = along != nullptr ? along->Parent : nullptr;
    ++index;
  });
  if (broken) return broken;
  if (previous == nullptr || previous->X != call.StartX || previous->Y != call.StartY ||
      along != nullptr) {
    return Broken("path-chain",
                  "the path does not end at the start " + Cell(call.StartX, call.StartY));
  }
  return std::nullopt;
}

void InvariantChecker::KeepLists(const World& world) {
  const NodeList* lists[] = {&world.OpenList, &world.ClosedList, &world.PathList};
  std::size_t total = 0;
  for (const NodeList* list : lists) total += list->Count();
  // Sized by the counts, grown only if a walk runs longer than its count says.
  if (keptRecords_.size() < total) keptRecords_.resize(total);
  std::size_t at = 0;
  for (std::size_t list = 0; list < std::size(lists); ++list) {
    lists[list]->ForEach([&](const PathNode& node) {
      if (at == keptRecords_.size()) keptRecords_.resize(2 * at + 1);
      // Field by field: a copy of the whole record would go through the checked memcpy.
      PathNode& kept = keptRecords_[at++];
      kept.Parent = node.Parent;
      kept.X = node.X;
      kept.Y = node.Y;
      kept.F = node.F;
      kept.G = node.G;
      kept.H = node.H;
    });
    keptEnds_[list] = at;
    keptCounts_[list] = lists[list]->Count();
  }
}

// Every record as kept, links included, list by list, and each list's count.
bool InvariantChecker::ListsAsKept(const World& world) const {
  const NodeList* lists[] = {&world.OpenList, &world.ClosedList, &world.PathList};
  std::size_t at = 0;
  for (std::size_t list = 0; list < std::size(lists); ++list) {
    if (lists[list]->Count() != keptCounts_[list]) return false;
    const std::size_t end = keptEnds_[list];
    bool same = true;
    lists[list]->ForEach([&](const PathNode& node) {
      if (at < end) {
        const PathNode& kept = keptRecords_[at];
        same &= node.Parent == kept.Parent && node.X == kept.X && node.Y == kept.Y &&
                node.F == kept.F && node.G == kept.G && node.H == kept.H;
      } else {
        same = false;
      }
      ++at;
    });
    if (!same || at != end) return false;
  }
  return true;
}

void InvariantChecker::ForgetClosedCells() {
  for (std::size_t i = 0; i < closedMarkedCount_; ++i) {
    closedRecord_[closedMarked_[i]] = nullptr;
    closedMark_[closedMarked_[i]] = 0;
  }
  closedMarkedCount_ = 0;
}

void InvariantChecker::Restart() {
  lastSearch_.reset();
  ForgetClosedCells();
  for (std::size_t i = 0; i < openMarkedCount_; ++i) openSeen_[openMarked_[i]] = 0;
  openMarkedCount_ = 0;
}

std::optional<Violation> InvariantChecker::CheckSearch(const World& world, const SearchCall& call) {
  lastSearch_ = call;
  if (call.Columns < 1 || call.Columns >= MapColumns || call.Rows < 1 || call.Rows >= MapRows ||
      !EndInRange(call.StartX, call.StartY) || !EndInRange(call.TargetX, call.TargetY)) {
    return Broken("map-range", "a search on " + std::to_string(call.Columns) + " x " +
                                   std::to_string(call.Rows) + " cells from " +
                                   Cell(call.StartX, call.StartY) + " to " +
                                   Cell(call.TargetX, call.TargetY) + " reaches off the maps");
  }
  std::optional<Violation> broken = CheckClosedList(world, call);
  if (!broken) broken = CheckOpenList(world, call);
  if (!broken) broken = CheckClosedMap(world, call);
  if (!broken) broken = CheckOutcome(world, call);
  if (!broken) broken = CheckPath(world, call);
  KeepLists(world);
  lastNodeCount_ = world.State.NodeCount;
  lastPathLength_ = world.State.PathLength;
  return broken;
}

}  // namespace quillfen
