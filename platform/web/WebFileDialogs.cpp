#include "platform/web/WebFileDialogs.h"

#include <filesystem>

#include "platform/web/WebPage.h"

namespace quillfen {
namespace {

// Where saved files wait for the browser to take them.
constexpr std::string_view DownloadFolder = "/downloads/";

struct DownloadKind {
  std::string_view Name;
  std::string_view Type;
};

DownloadKind KindOf(FileQuestion question) {
  switch (question) {
    case FileQuestion::SaveMap:
      return {"quillfen.map", "text/plain"};
    case FileQuestion::SavePicture:
      return {"quillfen.png", "image/png"};
    case FileQuestion::SaveAnimation:
      return {"quillfen.gif", "image/gif"};
    case FileQuestion::SaveWorksheet:
      return {"quillfen.md", "text/markdown"};
    case FileQuestion::SaveTrace:
      return {"quillfen.json", "application/json"};
    case FileQuestion::OpenMap:
      break;
  }
  return {"quillfen", "application/octet-stream"};
}

}  // namespace

std::optional<std::string> WebFileDialogs::ChooseFile(FileQuestion question) {
  if (question == FileQuestion::OpenMap) {
    web::ChoosePageFile();
    return std::nullopt;
  }
  const DownloadKind kind = KindOf(question);
  std::error_code ignored;
  std::filesystem::create_directories(std::string(DownloadFolder), ignored);
  std::string path = std::string(DownloadFolder) + std::string(kind.Name);
  pending_.push_back({path, std::string(kind.Name), std::string(kind.Type)});
  return path;
}

void WebFileDialogs::ShowProblem(std::string_view message) {
  web::ShowPageMessage("Quillfen: problem", std::string(message));
}

void WebFileDialogs::ShowNote(std::string_view message) {
  web::ShowPageMessage("Quillfen: note", std::string(message));
}

std::optional<std::string> WebFileDialogs::TakeUploadedFile() {
  return web::NextUploadedFile();
}

void WebFileDialogs::OfferDownloads() {
  for (const PendingDownload& download : pending_) {
    std::error_code missing;
    if (std::filesystem::is_regular_file(download.Path, missing)) {
      web::OfferPageDownload(download.Path, download.Name, download.Type);
    }
  }
  pending_.clear();
}

}  // namespace quillfen
