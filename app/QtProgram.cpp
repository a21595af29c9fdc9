#include "app/QtProgram.h"

#include "app/MainLoop.h"
#include "app/MapFileControls.h"
#include "app/StartUpSequence.h"
#include "exports/ScenePng.h"
#include "platform/qt/QtPictureFacilities.h"

namespace quillfen {
namespace {

// "Save Picture…": the window's application is running, so the picture only takes its font
// and the encoder.
bool WritePicture(const SceneDrawing& draw, const std::string& path, std::string& error) {
  QtPictureFacilities qt;
  return WriteDrawnScenePng(draw, {qt.Text(), qt.Png()}, path, error);
}

}  // namespace

QtProgram::~QtProgram() {
  ShutDown();
}

Platform QtProgram::Bundle() {
  Platform platform{*toolkit_, *keyboard_, *mouse_, *pointer_, *surface_, *random_};
  platform.Files = files_.get();
  platform.Observers = observers_;
  platform.History = history_.get();
  return platform;
}

bool QtProgram::StartUp(std::string& error, const std::optional<std::string>& mapPath) {
  if (!display_.Open(error)) return false;
  toolkit_ = std::make_unique<QtToolkit>();
  if (toolkit_->Window().windowHandle() == nullptr) {
    error = "cannot open the window";
    return false;
  }
  // From here on a termination signal, also one caught before, ends the program as a close
  // request does.
  signals_ = std::make_unique<QtTerminationSignals>(caughtSignals_, [this] {
    if (toolkit_) toolkit_->RequestClose();
  });
  keyboard_ = std::make_unique<QtKeyboard>(toolkit_->Window());
  pointer_ = std::make_unique<QtPointer>(toolkit_->Window());
  presenter_ = std::make_unique<QtPresenter>(toolkit_->Window(), SoftwareSurface::SurfaceWidth,
                                             SoftwareSurface::SurfaceHeight);
  mouse_ = std::make_unique<QtMouse>(presenter_->View());
  text_ = std::make_unique<QtTextRasterizer>();
  surface_ = std::make_unique<SoftwareSurface>(*text_, *presenter_);
  random_ = std::make_unique<SystemRandom>();
  dialogs_ = std::make_unique<QtFileDialogs>(*toolkit_);
  files_ = std::make_unique<MapFileAccess>(MapFileAccess{*dialogs_, &WritePicture});
  world_ = std::make_unique<World>();
  // The verdict and the comparison are judged beside the frames, so searching never waits for
  // them.
  inspector_ =
      std::make_unique<InspectorSession>(&std::chrono::steady_clock::now, MakeWorkerJudge());
  inspectorWindow_ =
      std::make_unique<QtInspectorHost>(*inspector_, dialogs_.get(), &toolkit_->Window());
  inspector_->AttachWindow(inspectorWindow_.get());
  observers_.push_back(inspector_.get());

  Platform platform = Bundle();
  RunStartUp(*world_, platform);
  if (mapPath) OpenMapFile(*world_, platform, *mapPath);
  // The history begins with the map the window first shows, the one named on the command line
  // included: there is nothing before it to go back to.
  history_ = std::make_unique<MapHistory>(*world_);
  return true;
}

int QtProgram::Run() {
  Platform platform = Bundle();
  RunMainLoop(*world_, platform);
  ShutDown();
  return 0;
}

// In this order: mouse, keyboard, the surface with its presentation, the inspector, the window
// with its controls, the text facility, the program's memory (the map's history, the world),
// and last the display itself.
// The signals stay caught after the program has gone (until main ends), so that a second one
// cannot cut the shut-down short.
void QtProgram::ShutDown() {
  if (mouse_) mouse_->FreeMouseInput(1);
  mouse_.reset();
  if (keyboard_) keyboard_->CloseKeyboardInput();
  keyboard_.reset();
  surface_.reset();
  presenter_.reset();
  pointer_.reset();
  files_.reset();
  dialogs_.reset();
  observers_.clear();
  if (inspector_) inspector_->AttachWindow(nullptr);
  inspectorWindow_.reset();
  inspector_.reset();
  toolkit_.reset();
  text_.reset();
  history_.reset();
  world_.reset();
  random_.reset();
  signals_.reset();
  display_.Close();
}

}  // namespace quillfen
