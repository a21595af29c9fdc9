#pragma once

#include <optional>
#include <string>

#include "core/World.h"
#include "solver/Solve.h"

namespace quillfen {

// Draws the scene of the world's search exactly as a redraw frame of the window leaves it
// (without the cursor box), with the marks of a stopped search when given, and writes it as
// an 801 x 768 PNG; the file appears only once it is complete.
bool WriteMarkedScenePng(const World& world, const std::optional<StateMarks>& marks,
                         const std::string& path, std::string& error);

// The scene of the world's search without marks, as "Save Picture…" writes it.
bool WriteScenePng(const World& world, const std::string& path, std::string& error);

}  // namespace quillfen
