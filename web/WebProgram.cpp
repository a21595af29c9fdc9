#include "web/WebProgram.h"

#include "app/MapFileControls.h"
#include "app/StartUpSequence.h"
#include "exports/ScenePng.h"
#include "platform/web/WebPage.h"

namespace quillfen {

WebProgram::WebProgram()
    : files_{dialogs_, [this](const SceneDrawing& draw, const std::string& path,
                              std::string& error) { return WritePicture(draw, path, error); }},
      inspectorPanel_(inspector_, dialogs_, text_) {}

// "Save Picture…": the same drawing and glyphs as the desktop's picture, a PNG of our own.
bool WebProgram::WritePicture(const SceneDrawing& draw, const std::string& path,
                              std::string& error) {
  return WriteDrawnScenePng(draw, {text_, png_}, path, error);
}

Platform WebProgram::Bundle() {
  Platform platform{toolkit_, keyboard_, mouse_, pointer_, *surface_, random_};
  platform.Files = &files_;
  platform.Observers = observers_;
  platform.History = history_.get();
  return platform;
}

bool WebProgram::StartUp(const std::string& glyphTable, const std::optional<std::string>& mapPath,
                         std::string& error) {
  if (!text_.Read(glyphTable, error)) return false;
  surface_ = std::make_unique<SoftwareSurface>(text_, presenter_);
  world_ = std::make_unique<World>();
  inspector_.AttachWindow(&inspectorPanel_);
  observers_.push_back(&inspector_);

  Platform platform = Bundle();
  RunStartUp(*world_, platform);
  if (mapPath) OpenMapFile(*world_, platform, *mapPath);
  // As on the desktop, the history begins with the map the page first shows.
  history_ = std::make_unique<MapHistory>(*world_);
  return true;
}

bool WebProgram::RunOneFrame() {
  Platform platform = Bundle();
  if (std::optional<std::string> chosen = WebFileDialogs::TakeUploadedFile()) {
    OpenMapFile(*world_, platform, *chosen);
  }
  inspectorPanel_.TakeRequests();
  const FrameOutcome outcome = loop_.Step(*world_, platform);
  dialogs_.OfferDownloads();
  if (outcome == FrameOutcome::Continue) return true;
  keyboard_.CloseKeyboardInput();
  web::EndPageSession();
  return false;
}

}  // namespace quillfen
