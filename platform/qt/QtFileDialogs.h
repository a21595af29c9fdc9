#pragma once

#include <QString>

#include "platform/FileDialogs.h"

class QWidget;

namespace quillfen {

// Qt's file dialogs and message boxes over the main window. Each remembers the folder last
// used, so saving lands beside the map last opened.
class QtFileDialogs final : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget& window) : window_(window) {}

  std::optional<std::string> ChooseFile(FileQuestion question) override;
  void ShowProblem(std::string_view message) override;
  void ShowNote(std::string_view message) override;

 private:
  QWidget& window_;
  QString folder_;
};

}  // namespace quillfen
