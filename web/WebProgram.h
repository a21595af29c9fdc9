#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainLoop.h"
#include "app/MapFileAccess.h"
#include "app/Platform.h"
#include "core/World.h"
#include "editing/MapHistory.h"
#include "inspector/InspectorSession.h"
#include "platform/GlyphTable.h"
#include "platform/SoftwareSurface.h"
#include "platform/StoredPngEncoder.h"
#include "platform/SystemRandom.h"
#include "platform/web/WebFileDialogs.h"
#include "platform/web/WebKeyboard.h"
#include "platform/web/WebMouse.h"
#include "platform/web/WebPointer.h"
#include "platform/web/WebPresenter.h"
#include "platform/web/WebToolkit.h"
#include "web/WebInspector.h"

namespace quillfen {

// The running program in the browser: owns every facility and the world as QtProgram does on
// the desktop, and runs one frame of the same loop each time the browser hands it one.
class WebProgram {
 public:
  WebProgram();

  // Start-up up to the first frame, with the glyphs of the desktop's font read from
  // `glyphTable`. On failure returns false with one line in `error`. A map named is opened
  // last; when it cannot be, a message says why and the program starts with its own map.
  bool StartUp(const std::string& glyphTable, const std::optional<std::string>& mapPath,
               std::string& error);
  // One frame: a file the person chose to open, the inspector panel's requests, the frame
  // itself and the downloads it wrote. False once Escape has ended the session.
  bool RunOneFrame();

 private:
  Platform Bundle();
  bool WritePicture(const SceneDrawing& draw, const std::string& path, std::string& error);

  WebToolkit toolkit_;
  WebKeyboard keyboard_;
  WebMouse mouse_;
  WebPointer pointer_;
  WebPresenter presenter_;
  GlyphTableRasterizer text_;
  StoredPngEncoder png_;
  std::unique_ptr<SoftwareSurface> surface_;
  SystemRandom random_;
  WebFileDialogs dialogs_;
  MapFileAccess files_;
  std::unique_ptr<World> world_;
  std::unique_ptr<MapHistory> history_;  // from the end of start-up
  InspectorSession inspector_;
  WebInspector inspectorPanel_;
  std::vector<FrameObserver*> observers_;
  FrameLoop loop_;
};

}  // namespace quillfen
