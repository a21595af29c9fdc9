#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/World.h"

namespace quillfen {

// A search set down in a text file: a header line
//   fieldsize FS heuristic H directions D start SX SY target TX TY
// then one line per row from 0 to `Rows` with one character per column from 0 to `Columns`
// ('.' free, '#' wall), so the extra column and row can hold walls too. Lines that start
// with '%' are comments, anywhere in the file.
struct MapFile {
  std::int64_t fieldSize = 0;
  std::int64_t heuristic = 0;
  std::int64_t directions = 0;
  std::int64_t startX = 0;
  std::int64_t startY = 0;
  std::int64_t targetX = 0;
  std::int64_t targetY = 0;
  std::vector<std::string> rows;  // rows[y][x] is '.' or '#'
};

struct ParsedMap {
  MapFile map;
  std::string error;  // "FILE:LINE: what is wrong", empty when the file is good
};

// Reads a map from its text; `fileName` only names the file in messages.
ParsedMap ParseMap(std::string_view text, const std::string& fileName);

// Reads and parses the file at `path`.
ParsedMap LoadMap(const std::string& path);

// A started world at the map's cell size with its walls, start, target and modes.
void ApplyMap(const MapFile& map, World& world);

}  // namespace quillfen
