#include "core/SearchOverlays.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "core/Grid.h"
#include "core/IndexedSearch.h"
#include "core/Moves.h"
#include "core/RemainingCosts.h"
#include "core/SettingRanges.h"

namespace quillfen {
namespace {

bool AcceptsCell(const World& world, std::int64_t x, std::int64_t y) {
  return InSearchableGrid(world.State, x, y) && !IsWall(world.WallMap(x, y));
}

// The cells a complete search has a record of, over the cells a start may take.
NoPathMarks ReachedCells(const World& complete) {
  NoPathMarks marks;
  marks.Area = EndCells;
  marks.Reached.assign(static_cast<std::size_t>(EndCells.Columns * EndCells.Rows), false);
  auto keep = [&](const PathNode& node) {
    if (EndCells.Contains(node.X, node.Y)) {
      marks.Reached[static_cast<std::size_t>(node.X * EndCells.Rows + node.Y)] = true;
    }
  };
  complete.ClosedList.ForEach(keep);
  complete.OpenList.ForEach(keep);
  return marks;
}

// The walls that a move of the pattern from a reached cell steps onto.
std::vector<CellRef> BoundingWalls(const World& world, const NoPathMarks& marks) {
  const std::span<const Move> moves = MovesOf(world.State.DirectionMode);
  std::vector<CellRef> walls;
  for (std::int64_t x = 0; x < world.State.Columns; ++x) {
    for (std::int64_t y = 0; y < world.State.Rows; ++y) {
      if (!IsWall(world.WallMap(x, y))) continue;
      const bool bounds = std::any_of(moves.begin(), moves.end(), [&](const Move& move) {
        return marks.Contains(x - move.Dx, y - move.Dy);
      });
      if (bounds) walls.push_back({x, y});
    }
  }
  return walls;
}

}  // namespace

std::optional<TieMarks> FindTies(const World& stopped) {
  if (stopped.OpenList.Count() == 0) return std::nullopt;
  TieMarks ties;
  bool first = true;
  stopped.OpenList.ForEach([&](const PathNode& node) {
    if (first || node.F < ties.LowestF) {
      ties.LowestF = node.F;
      ties.Tied.clear();
      first = false;
    }
    if (node.F == ties.LowestF) ties.Tied.push_back({node.X, node.Y});
  });
  // The open list stands in insertion order, so the earliest inserted comes first.
  ties.Chosen = ties.Tied.front();
  return ties;
}

CellHeuristic HeuristicOf(const AppState& state) {
  return [mode = state.HeuristicMode, tx = state.TargetX, ty = state.TargetY](std::int64_t x,
                                                                              std::int64_t y) {
    return HeuristicValue(mode, std::llabs(x - tx), std::llabs(y - ty));
  };
}

OverestimateMarks FindOverestimates(const World& world, const CellHeuristic& heuristic) {
  const AppState& state = world.State;
  const RemainingCosts remaining(world, state.TargetX, state.TargetY);
  OverestimateMarks marks;
  for (std::int64_t x = 0; x < EndCells.Columns; ++x) {
    for (std::int64_t y = 0; y < EndCells.Rows; ++y) {
      const bool isStart = x == state.StartX && y == state.StartY;
      if (!isStart && !AcceptsCell(world, x, y)) continue;
      const std::optional<std::int32_t> cost = remaining.At(x, y);
      if (!cost) continue;
      const std::int32_t excess = heuristic(x, y) - *cost;
      if (excess <= 0) continue;
      marks.Cells.push_back({x, y});
      if (excess > marks.LargestExcess) {
        marks.LargestExcess = excess;
        marks.Largest = {x, y};
      }
    }
  }
  return marks;
}

OverestimateMarks FindOverestimates(const World& world) {
  return FindOverestimates(world, HeuristicOf(world.State));
}

std::optional<NoPathMarks> FindNoPathRegion(const World& complete, const SearchVerdict& verdict) {
  const Verdict kind = verdict.Kind;
  if (kind != Verdict::Unreachable && kind != Verdict::TargetWall && kind != Verdict::Cutoff) {
    return std::nullopt;
  }
  NoPathMarks marks = ReachedCells(complete);
  marks.Walls = BoundingWalls(complete, marks);
  if (kind == Verdict::Cutoff && verdict.FirstDivergence) {
    marks.FellBehind = verdict.FirstDivergence->Cell;
  }
  return marks;
}

std::string OverestimateSentence(const OverestimateMarks& marks, Verdict verdict) {
  if (marks.Cells.empty()) {
    std::string sentence =
        "The heuristic overestimates nowhere: no cell's H is above its least remaining cost to "
        "the target.";
    if (verdict == Verdict::Dearer) {
      sentence +=
          " So the dearer path is not the heuristic's doing: it comes from records moved straight "
          "into the closed list, which are never expanded again.";
    }
    return sentence;
  }
  const std::size_t count = marks.Cells.size();
  std::string sentence =
      "The heuristic overestimates at " + std::to_string(count) +
      (count == 1 ? " cell" : " cells") + ", by up to " + std::to_string(marks.LargestExcess) +
      " at (" + std::to_string(marks.Largest.X) + ", " + std::to_string(marks.Largest.Y) + ").";
  if (verdict == Verdict::Dearer) {
    sentence +=
        " An H above the remaining cost can hold back the cheapest way: that is why the "
        "search can find a dearer path.";
  }
  return sentence;
}

SearchOverlays GatherOverlays(const OverlaySwitches& switches, const World& shown, CellRef next,
                              const World& complete, const SearchVerdict& verdict) {
  SearchOverlays overlays;
  if (switches.Ties && next.Valid()) overlays.Ties = FindTies(shown);
  if (switches.Overestimates) overlays.Overestimates = FindOverestimates(shown);
  if (switches.NoPath) overlays.NoPath = FindNoPathRegion(complete, verdict);
  return overlays;
}

}  // namespace quillfen
