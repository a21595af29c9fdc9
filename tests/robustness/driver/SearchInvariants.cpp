#include "tests/robustness/driver/WorldInvariants.h"

#include <algorithm>
#include <cstdlib>

#include "core/Search.h"
#include "tests/robustness/driver/InvariantHelpers.h"

// What every search must leave behind: the lists, the closed map, the counters and the path.

namespace quillfen {
namespace {

using namespace invariants;

bool InGrid(const SearchCall& call, std::int64_t x, std::int64_t y) {
  return x >= 0 && x < call.Columns && y >= 0 && y < call.Rows;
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
      closedOrder_(closedRecord_.size()),
      openSeen_(closedRecord_.size()) {}

InvariantChecker::Step InvariantChecker::StepBetween(const World& world, const SearchCall& call,
                                                     const PathNode& from, std::int64_t toX,
                                                     std::int64_t toY) const {
  const std::int64_t dx = std::llabs(toX - from.X);
  const std::int64_t dy = std::llabs(toY - from.Y);
  const bool straight = dx + dy == 1;
  const bool diagonal = dx == 1 && dy == 1;
  const auto free = [&](std::int64_t x, std::int64_t y) { return world.WallMap(x, y) == 0; };
  bool allowed = false;
  switch (call.DirectionMode) {
    case DirectionsEight:
      allowed = straight || diagonal;
      break;
    case DirectionsEightNoCutting:
      // No corner cutting, and no diagonal at all from column 0 or row 0.
      allowed = straight || (diagonal && from.X >= 1 && from.Y >= 1 && from.X <= call.Columns &&
                             from.Y <= call.Rows && free(toX, from.Y) && free(from.X, toY));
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

bool InvariantChecker::IsClosedRecord(const PathNode* record) const {
  if (record == nullptr || !CellMap::Contains(record->X, record->Y)) return false;
  return closedRecord_[CellIndex(record->X, record->Y)] == record;
}

// A record of the open or closed list other than the start: on a free cell of the grid,
// reached from a closed record by a step of the pattern, with the costs of that step.
std::optional<Violation> InvariantChecker::CheckLinkedNode(const World& world,
                                                           const SearchCall& call,
                                                           const PathNode& node,
                                                           const char* list) const {
  // Built only for a report: this runs for every record of every search.
  const auto where = [&] { return std::string(list) + " record " + Cell(node.X, node.Y); };
  if (!InGrid(call, node.X, node.Y)) return Broken("node-cell", where() + " lies outside the grid");
  if (world.WallMap(node.X, node.Y) != 0) return Broken("node-cell", where() + " is on a wall");
  if (!IsClosedRecord(node.Parent)) {
    return Broken("parent", where() + " has a parent that is not a closed record");
  }
  const PathNode& parent = *node.Parent;
  const Step step = StepBetween(world, call, parent, node.X, node.Y);
  if (!step.Allowed) {
    return Broken("step", where() + " is reached from " + Cell(parent.X, parent.Y) +
                              ", a step the neighbour pattern " +
                              std::to_string(call.DirectionMode) + " does not allow");
  }
  if (node.G != parent.G + step.Cost || node.F != node.G + node.H || node.H < 0) {
    return Broken("costs", where() + " has F " + std::to_string(node.F) + ", G " +
                               std::to_string(node.G) + ", H " + std::to_string(node.H) +
                               " after a parent with G " + std::to_string(parent.G));
  }
  return std::nullopt;
}

std::optional<Violation> InvariantChecker::CheckClosedList(const World& world,
                                                           const SearchCall& call) {
  std::fill(closedRecord_.begin(), closedRecord_.end(), nullptr);
  std::int64_t order = 0;
  std::optional<Violation> broken;
  world.ClosedList.ForEach([&](const PathNode& node) {
    if (broken) return;
    if (!CellMap::Contains(node.X, node.Y)) {
      broken = Broken("node-cell", "closed record " + Cell(node.X, node.Y) + " lies off the map");
      return;
    }
    const std::size_t cell = CellIndex(node.X, node.Y);
    if (closedRecord_[cell] != nullptr) {
      broken = Broken("duplicate-cell", "cell " + Cell(node.X, node.Y) + " is closed twice");
      return;
    }
    if (order == 0) {
      if (node.X != call.StartX || node.Y != call.StartY || node.Parent != nullptr || node.F != 0 ||
          node.G != 0 || node.H != 0) {
        broken =
            Broken("closed-start", "the first closed record " + Cell(node.X, node.Y) +
                                       " is not the bare start " + Cell(call.StartX, call.StartY));
      }
    } else {
      // Only the records before this one are indexed yet, so a parent closed later fails.
      broken = CheckLinkedNode(world, call, node, "closed");
    }
    closedRecord_[cell] = &node;
    closedOrder_[cell] = order++;
  });
  if (!broken && order == 0) broken = Broken("closed-start", "the closed list is empty");
  return broken;
}

std::optional<Violation> InvariantChecker::CheckOpenList(const World& world,
                                                         const SearchCall& call) {
  std::fill(openSeen_.begin(), openSeen_.end(), 0);
  std::optional<Violation> broken;
  world.OpenList.ForEach([&](const PathNode& node) {
    if (broken) return;
    broken = CheckLinkedNode(world, call, node, "open");
    if (broken) return;
    const std::size_t cell = CellIndex(node.X, node.Y);
    if (closedRecord_[cell] != nullptr || openSeen_[cell] != 0) {
      broken = Broken("duplicate-cell", "open record " + Cell(node.X, node.Y) +
                                            " shares its cell with another record");
    }
    openSeen_[cell] = 1;
  });
  return broken;
}

// Over the range the search cleared, the closed map marks exactly the closed cells.
std::optional<Violation> InvariantChecker::CheckClosedMap(const World& world,
                                                          const SearchCall& call) const {
  for (std::int64_t x = 0; x <= call.Columns; ++x) {
    for (std::int64_t y = 0; y <= call.Rows; ++y) {
      const std::int64_t expected = closedRecord_[CellIndex(x, y)] != nullptr ? 1 : 0;
      if (world.ClosedMap(x, y) != expected) {
        return Broken("closed-map", "ClosedMap" + Cell(x, y) + " is " +
                                        std::to_string(world.ClosedMap(x, y)) + ", the closed " +
                                        "list says " + std::to_string(expected));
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
                            closedOrder_[CellIndex(call.TargetX, call.TargetY)] > 0;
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

std::uint64_t InvariantChecker::Fingerprint(const World& world) const {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  const auto add = [&hash](const PathNode& node) {
    Mix(hash, reinterpret_cast<std::uintptr_t>(node.Parent));
    Mix(hash, static_cast<std::uint32_t>(node.X));
    Mix(hash, static_cast<std::uint32_t>(node.Y));
    Mix(hash, static_cast<std::uint32_t>(node.F));
    Mix(hash, static_cast<std::uint32_t>(node.G));
    Mix(hash, static_cast<std::uint32_t>(node.H));
  };
  for (const NodeList* list : {&world.OpenList, &world.ClosedList, &world.PathList}) {
    list->ForEach(add);
    Mix(hash, list->Count());
  }
  return hash;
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
  lastFingerprint_ = Fingerprint(world);
  lastNodeCount_ = world.State.NodeCount;
  lastPathLength_ = world.State.PathLength;
  return broken;
}

}  // namespace quillfen
