#pragma once

#include <functional>
#include <string>

#include "core/World.h"
#include "platform/FileDialogs.h"

namespace quillfen {

// Draws the scene of the world's last search as a redraw shows it and writes it as a PNG;
// false with a one-line `error` when it cannot.
using ScenePictureFileWriter =
    std::function<bool(const World& world, const std::string& path, std::string& error)>;

// What the panel's map buttons reach besides the world and the controls.
struct MapFileAccess {
  FileDialogs& Dialogs;
  ScenePictureFileWriter WritePicture;
};

}  // namespace quillfen
