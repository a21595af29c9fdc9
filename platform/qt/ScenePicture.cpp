#include "platform/qt/ScenePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <optional>

#include "platform/FileReplace.h"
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
      // A picture needs no display: a platform named by the environment (one without a
      // display to reach, or none that exists) would only make the start-up fail.
      qputenv("QT_QPA_PLATFORM", "offscreen");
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
  // Encoded in memory first, so that the file is written whole or not at all.
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
    error = "cannot write PNG file " + path + ": " + writer.errorString().toStdString();
    return false;
  }
  std::string failure;
  if (ReplaceFile(path,
                  std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())),
                  failure)) {
    return true;
  }
  error = "cannot write PNG file " + failure.substr(std::string_view("cannot write ").size());
  return false;
}

}  // namespace quillfen
