#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/OctileCost.h"
#include "core/World.h"

namespace quillfen {

// A grid map in the field's common octile format:
//   type octile
//   height H
//   width W
//   map
// then H rows of W characters, '.', 'G' and 'S' free and every other character a wall.
struct OctileMap {
  std::int64_t width = 0;   // as the header gives it
  std::int64_t height = 0;  // as the header gives it
  // rows[y][x] as written in the file, every row whole: the grid takes only its top left,
  // but the benchmarks' own cost runs over the whole map.
  std::vector<std::string> rows;
};

struct ParsedOctileMap {
  OctileMap map;
  std::string error;  // "FILE:LINE: what is wrong", empty when the file is good
};

// True when the text's first line says it is an octile map.
bool IsOctileText(std::string_view text);

// Reads an octile map; `fileName` only names the file in messages. A map without a free cell
// in the part that fits the grid is refused, since start and target need one.
ParsedOctileMap ParseOctileMap(std::string_view text, const std::string& fileName);

// The most cells of a map the grid takes: the grid of the smallest cell size.
inline constexpr std::int64_t OctileColumnsKept =
    GridOfFieldSize(SmallestFieldSize).Columns;                                          // 206
inline constexpr std::int64_t OctileRowsKept = GridOfFieldSize(SmallestFieldSize).Rows;  // 192

bool IsOctileFree(char cell);

// The whole map's free cells, for the benchmarks' own cost.
OctileGrid OctileGridOf(const OctileMap& map);

// Where an imported map puts start and target, in the window and the solver alike: they stay
// where they are on free cells of the map's top left 206 x 192 cells (the part the window's
// grid takes); otherwise the start goes to the first free cell of that part from the top
// left and the target to the last one from the bottom right. So a map larger than the grid
// is searched between the same two cells whether the window cuts it or the solver takes it
// whole.

// Places the map at the top left of the grid at the largest cell size at which it fits,
// cutting it to 206 x 192 cells when it is larger; every cell beyond it is a wall, so no way
// leads around it. Start and target as above. The heuristic, the pattern and the node lists
// are left as they are. Returns a one-line note naming `fileName` when the map was cut, else
// an empty text.
std::string ApplyOctileMap(const OctileMap& map, const std::string& fileName, World& world);

// The largest width and height of a map the solver searches whole.
inline constexpr std::int64_t LargestWholeMapSide = 8192;

// Whether the window's grid holds the whole map, so that `ApplyOctileMap` cuts nothing.
bool FitsTheGrid(const OctileMap& map);

// The maps of a world that searches the octile map whole: its cells, and one column and one
// row of walls beyond them, as the window's maps have beyond its grid.
constexpr CellArea WholeMapAreaOf(const OctileMap& map) {
  return WholeMapOf(CellArea{map.width, map.height});
}

// Puts the whole map into a world made with `WholeMapAreaOf(map)`: the map's width and height
// become the grid's columns and rows, at the smallest cell size, and the cells beyond them
// are walls. Start and target as above; nothing else changes.
void ApplyWholeOctileMap(const OctileMap& map, World& world);

}  // namespace quillfen
