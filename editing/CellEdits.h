#pragma once

#include <cstdint>

#include "core/World.h"

namespace quillfen {

// The edits a command can make at one cell. None of them protects the start or target cell,
// and moving the start or target leaves the cell it came from as it was.
void FreeCell(World& world, std::int64_t x, std::int64_t y);
void WallCell(World& world, std::int64_t x, std::int64_t y);
// Frees the cell, then puts the start (or the target) on it.
void MoveStartTo(World& world, std::int64_t x, std::int64_t y);
void MoveTargetTo(World& world, std::int64_t x, std::int64_t y);
// The edit of the selected `Tool`; `ToolNone` and unknown values edit nothing.
void ApplyTool(World& world, std::int64_t tool, std::int64_t x, std::int64_t y);

}  // namespace quillfen
