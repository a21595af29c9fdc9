#pragma once

#include <string>

#include "core/World.h"
#include "inspector/Replay.h"
#include "platform/FileDialogs.h"
#include "platform/ProgressDialog.h"
#include "platform/TextRasterizer.h"

namespace quillfen {

// The inspector's buttons "Save Animation…", "Export Steps…" and "Save Trace…".
enum class InspectorExport { Animation, Steps, Trace };

// What the exports reach of the toolkit: the file dialogs, the progress of the long ones and
// the window's font for the animation's frames.
struct InspectorExportFacilities {
  FileDialogs& Dialogs;
  ProgressDialog& Progress;
  TextRasterizer& Text;
};

inline constexpr std::string_view StepsNeedTheirFormat =
    "a worksheet's file name ends in .md (Markdown) or .csv";

// Asks for a file and writes the export of the search of `search`'s map and settings (every
// state, as the solver's --animation, --worksheet and --trace write them), searched on a copy;
// the animation and the worksheet show their progress and stop when it is cancelled, leaving
// no file. A failed write shows its reason. `mapName` names the map in the worksheet's heading.
void SaveInspectorExport(InspectorExport what, const World& search, const std::string& mapName,
                         const InspectorExportFacilities& facilities);

// The export of the replay's search, as the inspector's buttons write it: the replay's copy
// holds the program's map and settings, and the export searches again on a copy of its own,
// whatever state the replay shows. Before any search it only shows "no search has run yet".
void ExportReplayedSearch(InspectorExport what, const Replay& replay,
                          const InspectorExportFacilities& facilities);

}  // namespace quillfen
