#pragma once

#include <cstdint>

namespace quillfen {

// Editing tools selected by the panel's tool buttons.
inline constexpr std::int64_t ToolNone = 0;
inline constexpr std::int64_t ToolStart = 1;
inline constexpr std::int64_t ToolTarget = 2;
inline constexpr std::int64_t ToolWall = 3;
inline constexpr std::int64_t ToolDelete = 4;

// Item indices of the heuristic combo box.
inline constexpr std::int64_t HeuristicNone = 0;
inline constexpr std::int64_t HeuristicManhatten = 1;
inline constexpr std::int64_t HeuristicDiagonalShortcut = 2;
inline constexpr std::int64_t HeuristicOwnMethod = 3;

// Item indices of the directions combo box.
inline constexpr std::int64_t DirectionsEight = 0;
inline constexpr std::int64_t DirectionsEightNoCutting = 1;
inline constexpr std::int64_t DirectionsFourStraight = 2;
inline constexpr std::int64_t DirectionsFourDiagonal = 3;

// The program's state. Every field is a signed 64-bit integer and zero until start-up
// initialises it. The fields keep the order in which the program documents them.
struct AppState {
  std::int64_t ScreenWidth = 0;   // width of the area over which the grid is laid out
  std::int64_t ScreenHeight = 0;  // height of that area
  std::int64_t FieldSize = 0;     // edge of one cell in pixels, 4 to 64 in steps of 4
  // Stays 0: the window belongs to the toolkit object, which the surface, the pointer and the
  // keyboard are given directly, so no handle needs to travel through the state.
  std::int64_t MainWindow = 0;
  std::int64_t PointerCellX = 0;
  std::int64_t PointerCellY = 0;
  std::int64_t Tool = 0;
  std::int64_t ShowValues = 0;
  std::int64_t ShowGrid = 0;
  std::int64_t ShowLines = 0;
  std::int64_t PathFound = 0;
  std::int64_t Autopath = 0;
  std::int64_t RedrawPending = 0;
  std::int64_t CursorBoxEnabled = 0;
  std::int64_t Columns = 0;
  std::int64_t Rows = 0;
  std::int64_t NodeCount = 0;   // insertions into the open list during the last search
  std::int64_t PathLength = 0;  // records on the path of the last search
  std::int64_t StartX = 0;
  std::int64_t StartY = 0;
  std::int64_t TargetX = 0;
  std::int64_t TargetY = 0;
  std::int64_t HeuristicMode = 0;
  std::int64_t DirectionMode = 0;
  // `PathFound` at the start of the frame. Kept up to date, but the status line does not decide
  // by it: a first search that finds no path leaves `PathFound` at 0, as it was, yet the field,
  // empty until then, must say so. The status line compares with what it last wrote instead
  // (app/StatusLine.h).
  std::int64_t PreviousPathFound = 0;
  std::int64_t LastEvent = 0;
  std::int64_t FieldSizeStep = 0;  // track-bar position last seen by change detection
  std::int64_t PreviousPointerCellX = 0;
  std::int64_t PreviousPointerCellY = 0;
};

}  // namespace quillfen
