#pragma once

// What the search and frame checks share: how they name cells and report, and where start
// and target may lie.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Grid.h"
#include "tests/robustness/driver/WorldInvariants.h"

namespace quillfen::invariants {

// Start and target are only ever placed inside the grid of some cell size, so they stay one
// column and one row inside the maps, where the search's neighbour reads around them fit.
constexpr std::int64_t LastEndColumn = MapColumns - 2;
constexpr std::int64_t LastEndRow = MapRows - 2;

inline std::string Cell(std::int64_t x, std::int64_t y) {
  std::string text = "(";
  text += std::to_string(x);
  text += ", ";
  text += std::to_string(y);
  text += ')';
  return text;
}

inline std::optional<Violation> Broken(std::string rule, std::string detail) {
  return Violation{std::move(rule), std::move(detail)};
}

inline std::size_t CellIndex(std::int64_t x, std::int64_t y) {
  return CellMap::Index(x, y);
}

inline bool EndInRange(std::int64_t x, std::int64_t y) {
  return x >= 0 && x <= LastEndColumn && y >= 0 && y <= LastEndRow;
}

}  // namespace quillfen::invariants
