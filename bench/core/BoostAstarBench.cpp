// The full-grid search with the target walled in, against Boost.Graph's astar_search on the
// same 206 x 192 grid with the same moves (eight without cutting, 10 and 14) and the same
// heuristic, measured in one run. Boost builds its graph once; each run of it initialises its
// maps and searches, as each of ours resets its cells and searches.
//
// The same worst search on maps larger than the window's grid, searched whole: the project's
// own 512 x 512 maps (random walls at 10 % and 30 %, a maze, rooms with doors) and an empty
// 4096 x 4096 map, ours and Boost's alternating in one loop; the cost per expansion from
// 64 x 64 to 4096 x 4096; and on the window's largest grid our search against a minimal probe
// search of the same rules (bench/core/ProbeSearch.h). Each reports its ratio to the
// reference timed beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/core/ProbeSearch.h"
#include "bench/core/baseline/BaselineSearch.h"
#include "core/Grid.h"
#include "core/IndexedSearch.h"
#include "core/Search.h"
#include "core/StartUp.h"
#include "tests/support/GeneratedMaps.h"

namespace quillfen {
namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, std::int32_t>>;
using Vertex = Graph::vertex_descriptor;

void WalledInTarget(World& world) {
  InitialiseDefaultState(world);
  ChangeFieldSize(world.State, 0);
  PlaceStartAndTarget(world.State);
  const std::int64_t tx = world.State.TargetX;
  const std::int64_t ty = world.State.TargetY;
  for (std::int64_t x = tx - 1; x <= tx + 1; ++x) {
    for (std::int64_t y = ty - 1; y <= ty + 1; ++y) world.WallMap(x, y) = 1;
  }
  world.WallMap(tx, ty) = 0;
}

// Every move the search offers from a grid cell that is not a wall, to one that is not.
Graph GridGraph(const World& world) {
  const std::int64_t columns = world.State.Columns;
  const std::int64_t rows = world.State.Rows;
  Graph graph(static_cast<std::size_t>(columns * rows));
  const auto vertex = [&](std::int64_t x, std::int64_t y) {
    return static_cast<Vertex>(x * rows + y);
  };
  const auto free = [&](std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < columns && y < rows && world.WallMap(x, y) != 1;
  };
  const auto wall = [&](std::int64_t x, std::int64_t y) { return world.WallMap(x, y) != 0; };
  for (std::int64_t x = 0; x < columns; ++x) {
    for (std::int64_t y = 0; y < rows; ++y) {
      if (!free(x, y)) continue;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (free(x + dx, y + dy)) add_edge(vertex(x, y), vertex(x + dx, y + dy), 10, graph);
      }
      if (x < 1 || y < 1) continue;
      for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, -1}, {-1, 1}, {1, -1}}) {
        if (free(x + dx, y + dy) && !wall(x + dx, y) && !wall(x, y + dy)) {
          add_edge(vertex(x, y), vertex(x + dx, y + dy), 14, graph);
        }
      }
    }
  }
  return graph;
}

class Heuristic : public boost::astar_heuristic<Graph, std::int32_t> {
 public:
  Heuristic(std::int64_t rows, std::int64_t tx, std::int64_t ty) : rows_(rows), tx_(tx), ty_(ty) {}
  std::int32_t operator()(Vertex v) const {
    const auto x = static_cast<std::int64_t>(v) / rows_;
    const auto y = static_cast<std::int64_t>(v) % rows_;
    return HeuristicValue(HeuristicManhatten, std::llabs(x - tx_), std::llabs(y - ty_));
  }

 private:
  std::int64_t rows_, tx_, ty_;
};

struct FoundTarget {};

class StopAtTarget : public boost::default_astar_visitor {
 public:
  explicit StopAtTarget(Vertex target) : target_(target) {}
  void examine_vertex(Vertex v, const Graph&) const {
    if (v == target_) throw FoundTarget{};
  }

 private:
  Vertex target_;
};

void BM_WalledInTarget_Boost(benchmark::State& bench) {
  auto world = std::make_unique<World>();
  WalledInTarget(*world);
  const AppState& s = world->State;
  const Graph graph = GridGraph(*world);
  const std::size_t vertices = num_vertices(graph);
  std::vector<Vertex> predecessors(vertices);
  std::vector<std::int32_t> distances(vertices);
  std::vector<std::int32_t> costs(vertices);
  const auto start = static_cast<Vertex>(s.StartX * s.Rows + s.StartY);
  const auto target = static_cast<Vertex>(s.TargetX * s.Rows + s.TargetY);
  std::size_t reached = 0;
  for (auto _ : bench) {
    try {
      boost::astar_search(graph, start, Heuristic(s.Rows, s.TargetX, s.TargetY),
                          boost::predecessor_map(predecessors.data())
                              .distance_map(distances.data())
                              .rank_map(costs.data())
                              .visitor(StopAtTarget(target)));
    } catch (const FoundTarget&) {
    }
    benchmark::DoNotOptimize(distances.data());
  }
  for (std::size_t v = 0; v < vertices; ++v) reached += predecessors[v] != v ? 1 : 0;
  bench.counters["reached"] = static_cast<double>(reached + 1);
}

void BM_WalledInTarget_Indexed(benchmark::State& bench) {
  auto world = std::make_unique<World>();
  WalledInTarget(*world);
  const AppState& s = world->State;
  for (auto _ : bench) {
    ResetSearches(*world);  // the search runs rather than answer from its memory
    benchmark::DoNotOptimize(FindPath(*world, s.StartX, s.StartY, s.TargetX, s.TargetY));
  }
  bench.counters["reached"] = static_cast<double>(world->ClosedList.Count());
}

// The indexed search as it stood before, for the ratio of old and new in the same run.
void BM_WalledInTarget_Baseline(benchmark::State& bench) {
  auto world = std::make_unique<World>();
  WalledInTarget(*world);
  const AppState& s = world->State;
  baseline::BaselineSearch search;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(search.FindPath(*world, s.StartX, s.StartY, s.TargetX, s.TargetY));
  }
  bench.counters["reached"] = static_cast<double>(world->ClosedList.Count());
}

// The worst search on any world: start at column 2 of the middle row, the target three
// columns from the right with a ring of walls round it, both free.
void WallInTheTarget(World& world) {
  AppState& s = world.State;
  s.StartX = 2;
  s.StartY = s.Rows / 2;
  s.TargetX = s.Columns - 3;
  s.TargetY = s.Rows / 2;
  for (std::int64_t x = s.TargetX - 1; x <= s.TargetX + 1; ++x) {
    for (std::int64_t y = s.TargetY - 1; y <= s.TargetY + 1; ++y) world.WallMap(x, y) = 1;
  }
  world.WallMap(s.TargetX, s.TargetY) = 0;
  world.WallMap(s.StartX, s.StartY) = 0;
  s.HeuristicMode = HeuristicManhatten;
  s.DirectionMode = DirectionsEightNoCutting;
}

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::micro>(duration).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Ours, timed from the reset of its memory to its result.
double TimeOurs(World& world) {
  const AppState& s = world.State;
  const auto began = Clock::now();
  ResetSearches(world);
  benchmark::DoNotOptimize(FindPath(world, s.StartX, s.StartY, s.TargetX, s.TargetY));
  return Microseconds(Clock::now() - began);
}

// Boost's astar_search over the graph of the world's moves, as often as ours.
class BoostSearch {
 public:
  explicit BoostSearch(const World& world)
      : graph_(GridGraph(world)),
        predecessors_(num_vertices(graph_)),
        distances_(num_vertices(graph_)),
        costs_(num_vertices(graph_)),
        rows_(world.State.Rows),
        start_(static_cast<Vertex>(world.State.StartX * rows_ + world.State.StartY)),
        target_(static_cast<Vertex>(world.State.TargetX * rows_ + world.State.TargetY)),
        tx_(world.State.TargetX),
        ty_(world.State.TargetY) {}

  double Time() {
    const auto began = Clock::now();
    try {
      boost::astar_search(graph_, start_, Heuristic(rows_, tx_, ty_),
                          boost::predecessor_map(predecessors_.data())
                              .distance_map(distances_.data())
                              .rank_map(costs_.data())
                              .visitor(StopAtTarget(target_)));
    } catch (const FoundTarget&) {
    }
    benchmark::DoNotOptimize(distances_.data());
    return Microseconds(Clock::now() - began);
  }

  // The cells Boost reached: those with a predecessor of their own, and the start.
  std::size_t Reached() const {
    std::size_t reached = 1;
    for (std::size_t v = 0; v < predecessors_.size(); ++v) reached += predecessors_[v] != v;
    return reached;
  }

 private:
  Graph graph_;
  std::vector<Vertex> predecessors_;
  std::vector<std::int32_t> distances_;
  std::vector<std::int32_t> costs_;
  std::int64_t rows_;
  Vertex start_, target_;
  std::int64_t tx_, ty_;
};

struct LargeMap {
  MapKind kind;
  std::int64_t side;
};
constexpr LargeMap LargeMaps[] = {{MapKind::Walls10, 512},
                                  {MapKind::Walls30, 512},
                                  {MapKind::Maze, 512},
                                  {MapKind::Rooms, 512},
                                  {MapKind::Empty, 4096}};

// Ours and Boost's in turn on one large map, each iteration one of each; the medians and their
// ratio are the figures, and the closed cells of ours must be the cells Boost reached.
void BM_LargeMap_OursAgainstBoost(benchmark::State& bench) {
  const LargeMap& large = LargeMaps[bench.range(0)];
  const GeneratedMap map = GenerateMap(large.kind, large.side, large.side, 5);
  const std::unique_ptr<World> world = WholeMapWorld(map);
  WallInTheTarget(*world);
  BoostSearch boost(*world);
  std::vector<double> ours, theirs;
  for (auto _ : bench) {
    ours.push_back(TimeOurs(*world));
    theirs.push_back(boost.Time());
  }
  bench.SetLabel(std::string(NameOf(large.kind)) + " " + std::to_string(large.side));
  bench.counters["ours_us"] = Median(ours);
  bench.counters["boost_us"] = Median(theirs);
  bench.counters["ratio"] = Median(ours) / Median(theirs);
  bench.counters["closed"] = static_cast<double>(world->ClosedList.Count());
  bench.counters["boost_reached"] = static_cast<double>(boost.Reached());
}

// The worst search on maps of 10 % random walls from 64 x 64 to 4096 x 4096: the time per
// expansion should not grow with the map, beyond what the caches make of it.
void BM_CostPerExpansion(benchmark::State& bench) {
  const std::int64_t side = bench.range(0);
  const GeneratedMap map = GenerateMap(MapKind::Walls10, side, side, 3);
  const std::unique_ptr<World> world = WholeMapWorld(map);
  WallInTheTarget(*world);
  std::vector<double> times;
  std::int64_t expansions = 0;
  for (auto _ : bench) {
    const AppState& s = world->State;
    const auto began = Clock::now();
    ResetSearches(*world);
    expansions = FindPathUntil(*world, s.StartX, s.StartY, s.TargetX, s.TargetY).Expansions;
    times.push_back(Microseconds(Clock::now() - began));
  }
  bench.counters["expansions"] = static_cast<double>(expansions);
  bench.counters["us_per_expansion"] = Median(times) / static_cast<double>(expansions);
}

// On the window's largest grid, the worst search of ours and the minimal probe in turn; both
// close the same cells.
void BM_WorstSearch_OursAgainstProbe(benchmark::State& bench) {
  auto world = std::make_unique<World>();
  WalledInTarget(*world);
  world->State.HeuristicMode = HeuristicManhatten;
  world->State.DirectionMode = DirectionsEightNoCutting;
  ProbeScratch scratch(MapArea);
  std::vector<double> ours, probe;
  ProbeOutcome outcome;
  for (auto _ : bench) {
    ours.push_back(TimeOurs(*world));
    const auto began = Clock::now();
    outcome = ProbeSearch(*world, scratch);
    probe.push_back(Microseconds(Clock::now() - began));
  }
  if (outcome.Closed != static_cast<std::int64_t>(world->ClosedList.Count()) ||
      outcome.Inserted != world->State.NodeCount || outcome.Found) {
    bench.SkipWithError("the probe's search differs from ours");
  }
  bench.counters["ours_us"] = Median(ours);
  bench.counters["probe_us"] = Median(probe);
  bench.counters["ratio"] = Median(ours) / Median(probe);
}

BENCHMARK(BM_WalledInTarget_Boost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalledInTarget_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalledInTarget_Indexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstSearch_OursAgainstProbe)->Unit(benchmark::kMicrosecond)->Iterations(400);
BENCHMARK(BM_LargeMap_OursAgainstBoost)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_LargeMap_OursAgainstBoost)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CostPerExpansion)
    ->RangeMultiplier(2)
    ->Range(64, 4096)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace quillfen
