#include "inspector/InspectorSession.h"

#include <algorithm>
#include <cmath>

#include "core/Verdict.h"
#include "inspector/InspectorWording.h"
#include "platform/ControlIds.h"
#include "render/ReplayMarks.h"
#include "render/Scene.h"
#include "render/SceneGeometry.h"

namespace quillfen {
namespace {

constexpr std::string_view ChangedMapNote =
    "The map changed after the last search; this is the search as it would run now. ";
constexpr double SlowestSpeed = 0.1;
constexpr double FastestSpeed = 100000.0;
constexpr std::int64_t SurfaceWidth = 801;
constexpr std::int64_t SurfaceHeight = 768;

// Controls that change nothing the replay is made from: saving the map or the picture of the
// shown state, and opening the inspector.
bool LeavesTheReplay(int controlId) {
  return controlId == SaveMapButton || controlId == SavePictureButton ||
         controlId == InspectorButton;
}

bool Pressed(const Keyboard& keys, int code, bool& heldBefore) {
  const bool held = keys.IsKeyDown(code) != 0;
  const bool pressed = held && !heldBefore;
  heldBefore = held;
  return pressed;
}

}  // namespace

InspectorSession::InspectorSession(Clock clock) : clock_(std::move(clock)) {}

InspectorSession::ProgramKey InspectorSession::KeyOf(const World& program) {
  const AppState& s = program.State;
  return {.Revision = program.Revision,
          .HeuristicMode = s.HeuristicMode,
          .DirectionMode = s.DirectionMode,
          .FieldSize = s.FieldSize,
          .Columns = s.Columns,
          .Rows = s.Rows,
          .ShowValues = s.ShowValues,
          .ShowGrid = s.ShowGrid,
          .ShowLines = s.ShowLines};
}

// A search brings the replay back to its end whether one is loaded or not, which also clears
// the selected cell; the map and the settings matter only to a loaded replay, which is made
// from them.
bool InspectorSession::ProgramChanged(const World& program) const {
  const ProgramKey now = KeyOf(program);
  return now.Revision.Searches != seen_.Revision.Searches || (replay_.Loaded() && now != seen_);
}

void InspectorSession::SetSpeed(double statesPerSecond) {
  statesPerSecond_ = std::clamp(statesPerSecond, SlowestSpeed, FastestSpeed);
  playAnchor_ = clock_();
  playAnchorState_ = replay_.Shown();
}

void InspectorSession::SelectCell(CellRef cell) {
  if (cell == selected_) return;
  selected_ = cell;
  pictureChanged_ = true;
  parts_ |= InspectorPartCell;
}

void InspectorSession::ChooseCombination(std::int64_t heuristic, std::int64_t directions) {
  chosenCombination_ = PanelSettings{heuristic, directions, std::nullopt};
}

// The caption follows the replay a frame late, which nobody sees; the first time it is set is
// when the inspector first shows an earlier state, so a program that never does keeps its
// caption untouched.
void InspectorSession::ShowTitle(Toolkit& toolkit) {
  const bool open = window_ != nullptr && window_->IsOpen();
  std::string title = MainWindowTitle(open, replay_.Loaded(), replay_.Shown(), replay_.Last());
  if (title == title_) return;
  title_ = std::move(title);
  toolkit.SetWindowTitle(title_);
}

void InspectorSession::BeforeEvents(World& program, Toolkit& toolkit, SearchListener* searches) {
  ShowTitle(toolkit);
  if (!chosenCombination_) return;
  // As if the user had chosen both items in the panel, which asks for a redraw.
  SetPanelSettings(program, toolkit, *chosenCombination_, SettingsSearch::AsUsersChoice, searches);
  chosenCombination_.reset();
  program.State.RedrawPending = 1;
  userActed_ = true;
}

void InspectorSession::ControlEvent(int controlId) {
  if (controlId == InspectorButton) openRequested_ = true;
  if (!LeavesTheReplay(controlId)) userActed_ = true;
}

void InspectorSession::ReadKeys(const Keyboard& keys) {
  if (Pressed(keys, KeyI, iHeld_)) openRequested_ = true;
  if (Pressed(keys, KeyComma, commaHeld_)) StepBy(-1);
  if (Pressed(keys, KeyFullStop, fullStopHeld_)) StepBy(1);
}

void InspectorSession::ReturnToEnd() {
  if (replay_.Loaded() && !replay_.AtEnd()) pictureChanged_ = true;
  if (selected_.Valid()) pictureChanged_ = true;
  selected_ = {};
  playing_ = false;
  replay_.Unload();
  judged_ = false;
  parts_ |= InspectorPartAll;
}

bool InspectorSession::EnsureLoaded(const World& program) {
  if (replay_.Loaded()) return true;
  if (NoSearchHasRun(program)) return false;  // nothing to replay
  replay_.Load(program);
  // With Autopath off the map can change after the search without a new one; the replay then
  // plays the search as it would run now, and says so.
  const World& copy = replay_.Copy();
  replaysOtherSearch_ = copy.State.NodeCount != program.State.NodeCount ||
                        copy.State.PathLength != program.State.PathLength ||
                        copy.ClosedList.Count() != program.ClosedList.Count() ||
                        copy.OpenList.Count() != program.OpenList.Count();
  parts_ |= InspectorPartAll;
  return true;
}

void InspectorSession::ShowState(std::int64_t state) {
  const bool wasAtEnd = replay_.AtEnd();
  const std::int64_t before = replay_.Shown();
  replay_.ShowState(state);
  if (replay_.Shown() == before) return;
  // At the end the scene is the program's own; before it, the replay's with its marks.
  pictureChanged_ = pictureChanged_ || !wasAtEnd || !replay_.AtEnd();
  parts_ |= InspectorPartReplay | InspectorPartLists | InspectorPartCell;
}

void InspectorSession::ApplyRequests() {
  for (const Request& request : requests_) {
    switch (request.Kind) {
      case RequestKind::Step:
        ShowState(replay_.Shown() + request.Value);
        break;
      case RequestKind::GoTo:
        ShowState(request.Value);
        break;
      case RequestKind::TogglePlay:
        playing_ = !playing_;
        if (playing_ && replay_.AtEnd()) ShowState(0);
        parts_ |= InspectorPartReplay;
        break;
    }
    playAnchor_ = clock_();
    playAnchorState_ = replay_.Shown();
  }
  requests_.clear();
}

void InspectorSession::Advance() {
  if (!playing_) return;
  const std::chrono::duration<double> elapsed = clock_() - playAnchor_;
  const auto steps = static_cast<std::int64_t>(std::floor(elapsed.count() * statesPerSecond_));
  ShowState(std::min(playAnchorState_ + steps, replay_.Last()));
  if (replay_.AtEnd()) {
    playing_ = false;
    parts_ |= InspectorPartReplay;
  }
}

// The cell under the pointer while it is over the scene; elsewhere the last such cell stays,
// so the pointer can travel to the inspector without losing it.
void InspectorSession::FollowPointer(const World& program, const Pointer& pointer) {
  const std::int64_t x = pointer.WindowPointerX();
  const std::int64_t y = pointer.WindowPointerY();
  if (x < 0 || y < 0 || x >= SurfaceWidth || y >= SurfaceHeight) return;
  // The inspector moved over the scene hides the scene where it lies.
  if (window_ != nullptr && window_->HasPointer()) return;
  const CellRef cell{program.State.PointerCellX, program.State.PointerCellY};
  if (cell == inspected_) return;
  inspected_ = cell;
  parts_ |= InspectorPartCell;
}

void InspectorSession::JudgeProgramSearch() {
  if (judged_) return;
  // The verdict and the comparison need the complete search: while a state before the end
  // is shown, the copy goes to the end for them and comes back.
  const std::int64_t shown = replay_.Shown();
  replay_.ShowState(replay_.Last());
  const World& copy = replay_.Copy();
  const AppState& state = copy.State;
  content_.VerdictText = VerdictSentence(JudgeSearch(copy, replay_.FinalResult(), state.StartX,
                                                     state.StartY, state.TargetX, state.TargetY));
  if (replaysOtherSearch_)
    content_.VerdictText = std::string(ChangedMapNote) + content_.VerdictText;
  content_.Comparison = CompareAll(copy, comparisonScratch_);
  content_.HasComparison = true;
  content_.HeuristicMode = state.HeuristicMode;
  content_.DirectionMode = state.DirectionMode;
  replay_.ShowState(shown);
  judged_ = true;
}

void InspectorSession::RefreshContent(const World& program) {
  content_.Playing = playing_;
  content_.Selected = selected_;
  content_.Inspected = inspected_;
  if (!replay_.Loaded()) {
    content_ = InspectorContent{};
    content_.Inspected = inspected_;
    content_.VerdictText = "No search has run yet.";
    return;
  }
  content_.SearchShown = true;
  if (parts_ & InspectorPartSearch) JudgeProgramSearch();
  content_.Shown = replay_.Shown();
  content_.Last = replay_.Last();
  if (parts_ & InspectorPartLists) {
    const World& copy = replay_.Copy();
    content_.Open = OpenRows(copy, replay_.Trace());
    content_.Closed = ClosedRows(copy, replay_.Trace());
    content_.Next = ExplainNextChoice(content_.Open, replay_.Progress().NextChosen);
    content_.Chosen = replay_.Progress().LastChosen;
  }
  if (parts_ & InspectorPartCell) {
    content_.CellText = DescribeCell(replay_.Copy(), content_.Open, content_.Closed, inspected_);
  }
  (void)program;
}

void InspectorSession::AfterEditing(World& program, const Keyboard& keys, const Pointer& pointer) {
  ReadKeys(keys);
  const bool changed = userActed_ || ProgramChanged(program);
  userActed_ = false;
  seen_ = KeyOf(program);
  if (changed) ReturnToEnd();
  if (openRequested_ && window_ != nullptr) {
    window_->Open();
    parts_ |= InspectorPartAll;
  }
  openRequested_ = false;
  const bool open = window_ != nullptr && window_->IsOpen();
  // A replay that plays goes on when its window is closed, as the main window shows it.
  if ((open || !requests_.empty() || replay_.Loaded()) && EnsureLoaded(program)) {
    ApplyRequests();
    Advance();
  }
  requests_.clear();
  FollowPointer(program, pointer);
  if (open) {
    if (parts_ != 0) {
      RefreshContent(program);
      window_->Present(content_, parts_);
    }
    parts_ = 0;
  } else if (replay_.Loaded() && replay_.AtEnd() && !playing_) {
    // Nobody looks at it and the scene is the program's own: free to follow the program
    // again without comparing every frame.
    replay_.Unload();
    judged_ = false;
    parts_ |= InspectorPartAll;
  }
  if (pictureChanged_) program.State.RedrawPending = 1;
  pictureChanged_ = false;
}

// At the end the scene is the program's own.
bool InspectorSession::DrawSceneInstead(const World& program, Surface& surface) {
  if (!replay_.Loaded() || replay_.AtEnd()) return false;
  DrawScene(replay_.Copy(), surface);
  const SearchProgress& progress = replay_.Progress();
  DrawReplayMarks(surface, program.State, progress.LastChosen, progress.NextChosen);
  return true;
}

void InspectorSession::DrawOverScene(const World& program, Surface& surface) {
  if (selected_.Valid()) DrawSelectedCellMark(surface, program.State, selected_);
}

}  // namespace quillfen
