#include "platform/qt/ScenePicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <optional>

#include "platform/qt/QtTextRasterizer.h"

namespace quillfen {
namespace {

// A picture is never shown.
class UnshownPresenter final : public Presenter {
 public:
  void Present(const std::uint32_t*, int, int, RowSpan) override {}
};

}  // namespace

struct ScenePicture::Offscreen {
  // QGuiApplication keeps references to argc and argv for its lifetime.
  int argc = 1;
  char programName[9] = "quillfen";
  char* argv[2] = {programName, nullptr};
  std::optional<QGuiApplication> application;
  std::optional<QtTextRasterizer> text;
  UnshownPresenter presenter;

  Offscreen() {
    if (QCoreApplication::instance() == nullptr) {
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      application.emplace(argc, argv);
    }
    text.emplace();
  }
};

ScenePicture::ScenePicture()
    : offscreen_(std::make_unique<Offscreen>()),
      surface_(std::make_unique<SoftwareSurface>(*offscreen_->text, offscreen_->presenter)) {}

ScenePicture::~ScenePicture() = default;

bool ScenePicture::SavePng(const std::string& path, std::string& error) const {
  return SaveSurfacePng(*surface_, path, error);
}

bool SaveSurfacePng(const SoftwareSurface& surface, const std::string& path, std::string& error) {
  const QImage image(reinterpret_cast<const uchar*>(surface.Pixels()), surface.Width(),
                     surface.Height(), static_cast<qsizetype>(surface.Width()) * 4,
                     QImage::Format_RGB32);
  QImageWriter writer(QString::fromStdString(path), "png");
  if (writer.write(image)) return true;
  error = "cannot write PNG file " + path + ": " + writer.errorString().toStdString();
  return false;
}

}  // namespace quillfen
