#include "inspector/InspectorExports.h"

#include "exports/SearchAnimation.h"
#include "exports/SearchTraceJson.h"
#include "exports/Worksheet.h"
#include "platform/ShownText.h"

namespace quillfen {
namespace {

FileQuestion QuestionOf(InspectorExport what) {
  switch (what) {
    case InspectorExport::Animation:
      return FileQuestion::SaveAnimation;
    case InspectorExport::Steps:
      return FileQuestion::SaveWorksheet;
    case InspectorExport::Trace:
      break;
  }
  return FileQuestion::SaveTrace;
}

ExportProgress ShownAs(ProgressDialog& dialog, std::string_view title) {
  return [&dialog, title](std::int64_t done, std::int64_t total) {
    return dialog.Advance(title, done, total);
  };
}

ExportOutcome WriteSteps(const World& search, const std::string& mapName,
                         const InspectorExportFacilities& facilities, const std::string& path) {
  const std::optional<WorksheetFormat> format = WorksheetFormatOf(path);
  if (!format) {
    return ExportOutcome::Failure("cannot write worksheet " + ShownText(path) + ": " +
                                  std::string(StepsNeedTheirFormat));
  }
  WorksheetRequest request;
  request.Format = *format;
  request.Title = mapName;
  return WriteWorksheet(search, request, ShownAs(facilities.Progress, "Exporting the steps"), path);
}

ExportOutcome Write(InspectorExport what, const World& search, const std::string& mapName,
                    const InspectorExportFacilities& facilities, const std::string& path) {
  switch (what) {
    case InspectorExport::Animation:
      return WriteSearchAnimation(search, AnimationRequest{}, facilities.Text,
                                  ShownAs(facilities.Progress, "Saving the animation"), path);
    case InspectorExport::Steps:
      return WriteSteps(search, mapName, facilities, path);
    case InspectorExport::Trace:
      break;
  }
  return WriteSearchTrace(search, path);
}

}  // namespace

void SaveInspectorExport(InspectorExport what, const World& search, const std::string& mapName,
                         const InspectorExportFacilities& facilities) {
  const std::optional<std::string> path = facilities.Dialogs.ChooseFile(QuestionOf(what));
  if (!path) return;
  const ExportOutcome outcome = Write(what, search, mapName, facilities, *path);
  facilities.Progress.Finish();
  if (outcome.What == ExportOutcome::Result::Failed) facilities.Dialogs.ShowProblem(outcome.error);
}

void ExportReplayedSearch(InspectorExport what, const Replay& replay,
                          const InspectorExportFacilities& facilities) {
  if (!replay.Loaded()) {
    facilities.Dialogs.ShowProblem("no search has run yet");
    return;
  }
  SaveInspectorExport(what, replay.Copy(), "the map", facilities);
}

}  // namespace quillfen
