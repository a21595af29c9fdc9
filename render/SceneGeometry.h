#pragma once

#include <cstdint>

#include "platform/CellLink.h"

namespace quillfen {

struct PixelPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Top-left pixel of cell (x, y).
constexpr PixelPoint CellOrigin(std::int64_t x, std::int64_t y, std::int64_t fieldSize) {
  return {static_cast<int>(x * fieldSize), static_cast<int>(y * fieldSize)};
}

// The pixel every link and path line of the cell starts or ends at.
constexpr PixelPoint CellCentre(std::int64_t x, std::int64_t y, std::int64_t fieldSize) {
  return {CellCentreCoordinate(x, fieldSize), CellCentreCoordinate(y, fieldSize)};
}

// Cell sizes above this show F, G and H of each closed node; from ValuesShownAbove up to it,
// G / 10 alone; at or below ValuesShownAbove, nothing.
inline constexpr std::int64_t ThreeValuesAbove = 48;
inline constexpr std::int64_t ValuesShownAbove = 8;
// Offsets of the G and H texts from the cell's bottom and right edges.
inline constexpr std::int64_t BottomValueRise = 15;
inline constexpr std::int64_t RightValueInset = 20;

}  // namespace quillfen
