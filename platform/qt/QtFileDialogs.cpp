#include "platform/qt/QtFileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace quillfen {
namespace {

const QString MapFilter = QStringLiteral("Maps (*.map);;All files (*)");
const QString PictureFilter = QStringLiteral("PNG pictures (*.png);;All files (*)");

// A name typed without a suffix gets the one of the chosen kind.
QString WithSuffix(const QString& path, const QString& suffix) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + suffix;
}

QString Ask(QWidget& window, FileQuestion question, const QString& folder) {
  switch (question) {
    case FileQuestion::OpenMap:
      return QFileDialog::getOpenFileName(&window, QStringLiteral("Open Map"), folder, MapFilter);
    case FileQuestion::SaveMap:
      return WithSuffix(
          QFileDialog::getSaveFileName(&window, QStringLiteral("Save Map"), folder, MapFilter),
          QStringLiteral("map"));
    case FileQuestion::SavePicture:
      return WithSuffix(QFileDialog::getSaveFileName(&window, QStringLiteral("Save Picture"),
                                                     folder, PictureFilter),
                        QStringLiteral("png"));
  }
  return {};
}

}  // namespace

std::optional<std::string> QtFileDialogs::ChooseFile(FileQuestion question) {
  const QString path = Ask(window_, question, folder_);
  if (path.isEmpty()) return std::nullopt;
  folder_ = QFileInfo(path).absolutePath();
  return path.toLocal8Bit().toStdString();
}

void QtFileDialogs::ShowProblem(std::string_view message) {
  QMessageBox::warning(&window_, QStringLiteral("Quillfen: problem"),
                       QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

void QtFileDialogs::ShowNote(std::string_view message) {
  QMessageBox::information(
      &window_, QStringLiteral("Quillfen: note"),
      QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

}  // namespace quillfen
