#pragma once

#include <string>
#include <vector>

#include "platform/FileDialogs.h"

namespace quillfen {

// The browser's side of the file dialogs, which cannot wait for the person's answer: opening
// a file shows the browser's file chooser and answers "cancelled" for now, and the file chosen
// arrives in a later frame (TakeUploadedFile); saving writes into the program's own file
// system, and the file written becomes a download at the end of the frame (OfferDownloads).
// Problems and notes are message boxes of the page.
class WebFileDialogs final : public FileDialogs {
 public:
  std::optional<std::string> ChooseFile(FileQuestion question) override;
  void ShowProblem(std::string_view message) override;
  void ShowNote(std::string_view message) override;

  // The name of a file the person chose to open, written where the program reads it, or none.
  static std::optional<std::string> TakeUploadedFile();
  // Hands every file written since the last call to the browser as a download; a save that
  // failed wrote nothing, and nothing is offered.
  void OfferDownloads();

 private:
  struct PendingDownload {
    std::string Path;
    std::string Name;
    std::string Type;
  };
  std::vector<PendingDownload> pending_;
};

}  // namespace quillfen
