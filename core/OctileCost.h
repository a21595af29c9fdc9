#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/FineKeyBuckets.h"
#include "core/OctileLandmarks.h"
#include "core/World.h"

namespace quillfen {

// The free cells of a map as the field's benchmarks see them, row after row: cell (x, y) is
// element y * Width + x, 1 when free.
struct OctileGrid {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::vector<std::uint8_t> Free;

  bool IsFree(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height &&
           Free[static_cast<std::size_t>(y * Width + x)] != 0;
  }
};

// The searchable grid of the world's cell size, free where `WallMap` holds no wall.
OctileGrid OctileGridOfWorld(const World& world);

// The least cost from start to goal under the benchmarks' own rules, which are not the
// search's: a straight step costs 1 and a diagonal one the square root of 2, a diagonal is
// taken only when both cells beside it are free, and no column or row is special. The cost
// Dijkstra's algorithm finds in double precision, bit for bit, found by an A* that takes only
// the cells that could lie on a cheapest way; none when no way leads there or either end
// lies on a wall or outside the map.
std::optional<double> OctileCost(const OctileGrid& grid, std::int64_t sx, std::int64_t sy,
                                 std::int64_t gx, std::int64_t gy);

// OctileCost with its storage kept from one call to the next, for a run of many: each call
// allocates nothing once the grids stop growing. Grids up to 65,000 cells a side.
class OctileCostSearch {
 public:
  std::optional<double> Cost(const OctileGrid& grid, std::int64_t sx, std::int64_t sy,
                             std::int64_t gx, std::int64_t gy);

 private:
  // A cell reached, queued by its cost and estimate.
  struct Entry {
    double cost;
    std::uint32_t cell;  // in the walled copy of the grid
    std::uint16_t x;
    std::uint16_t y;
  };
  // The walled copy of `grid` and its areas, made again only for another grid than the last
  // call's, and a new generation of the marks.
  void Prepare(const OctileGrid& grid);
  // Numbers each area of free cells that straight steps connect; diagonals join nothing
  // more, since one is taken only where both cells beside it are free.
  void NumberAreas();
  // The steps of each cell: into a free cell, a diagonal only between two free cells.
  void MarkSteps();
  bool IsFreeCell(std::size_t index) const;
  // The landmarks' costs, measured once the grid has served a few calls: they cost a few
  // searches of the whole grid, which a run of many calls on it repays.
  void MeasureLandmarksWhenDue();

  static constexpr unsigned StepBits = 8;
  static constexpr std::uint32_t StepMask = (1U << StepBits) - 1;

  OctileGrid grid_;  // the last call's
  std::int64_t stride_ = 0;
  // Per cell of the walled copy of the grid, kept small so that a call's cells stay in the
  // cache: the call's generation above a bit for each of the steps a way may take from the
  // cell, and the cell's cost, valid once the call's generation marks the cell reached.
  std::vector<std::uint32_t> marks_;
  std::vector<double> costs_;
  std::vector<std::uint32_t> areas_;  // per cell of the walled copy; 0 for a wall
  std::uint32_t generation_ = 0;
  FineKeyBuckets<Entry> open_;
  OctileLandmarks landmarks_;
  std::uint32_t callsOnGrid_ = 0;
};

// A cost as the scenario files write lengths: eight places after the point; "none" for none.
std::string OctileCostText(std::optional<double> cost);

// Whether a scenario's written length agrees with a cost at the benchmarks' own tolerance of
// 0.005; a length that is no number agrees with nothing.
bool LengthAgrees(const std::string& length, std::optional<double> cost);

}  // namespace quillfen
