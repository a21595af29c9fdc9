#pragma once

#include <string>

#include "core/World.h"

namespace quillfen {

// Draws the scene of the world's last search exactly as a redraw frame of the window leaves
// it (without the cursor box) and writes it as an 801 x 768 PNG.
bool WriteScenePng(const World& world, const std::string& path, std::string& error);

}  // namespace quillfen
