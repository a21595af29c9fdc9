#pragma once

#include <memory>
#include <string>

#include "platform/SoftwareSurface.h"

namespace quillfen {

// A back buffer for drawing scenes without a window, with the window's font, saved as PNG.
// The first one made starts an offscreen GUI application when the process has none
// (always on the "offscreen" platform, whatever QT_QPA_PLATFORM names) and keeps it for its
// lifetime; while it lives, make no other application object.
class ScenePicture {
 public:
  ScenePicture();
  ~ScenePicture();
  ScenePicture(const ScenePicture&) = delete;
  ScenePicture& operator=(const ScenePicture&) = delete;

  SoftwareSurface& Surface() { return *surface_; }
  const SoftwareSurface& Surface() const { return *surface_; }

  // Writes the whole 801 x 768 back buffer; the file appears only once complete (see
  // ReplaceFile). On failure returns false and sets `error` to one line naming the file.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  struct Offscreen;
  std::unique_ptr<Offscreen> offscreen_;
  std::unique_ptr<SoftwareSurface> surface_;
};

// The same for any software surface.
bool SaveSurfacePng(const SoftwareSurface& surface, const std::string& path, std::string& error);

}  // namespace quillfen
