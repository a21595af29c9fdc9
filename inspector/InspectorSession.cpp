#include "inspector/InspectorSession.h"

#include <algorithm>
#include <cmath>

#include "core/Verdict.h"
#include "inspector/InspectorWording.h"
#include "platform/ControlIds.h"
#include "render/ReplayMarks.h"
#include "render/Scene.h"
#include "render/SceneGeometry.h"
#include "render/SearchOverlayMarks.h"

namespace quillfen {
namespace {

constexpr std::string_view ChangedMapNote =
    "The map changed after the last search; this is the search as it would run now. ";
constexpr std::string_view ComputingText = "Computing the verdict and the comparison…";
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

InspectorSession::InspectorSession(Clock clock, std::unique_ptr<SearchJudge> judge)
    : clock_(std::move(clock)), judge_(std::move(judge)) {}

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

// What a replay is made from: everything of the key but the count of searches, which the
// search's memory answers alike.
bool InspectorSession::SameInputs(const ProgramKey& a, const ProgramKey& b) {
  ProgramKey withoutSearches = a;
  withoutSearches.Revision.Searches = b.Revision.Searches;
  return withoutSearches == b;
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

void InspectorSession::SetOverlays(const OverlaySwitches& switches) {
  if (!overlays_.SetSwitches(switches)) return;
  pictureChanged_ = true;
  parts_ |= InspectorPartOverlays;
}

// The caption follows the replay a frame late, which nobody sees; the first time it is set is
// when the replay first shows an earlier state, so a program that never does keeps its
// caption untouched.
void InspectorSession::ShowTitle(Toolkit& toolkit) {
  std::string title = MainWindowTitle(replay_.Loaded(), replay_.Shown(), replay_.Last());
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

void InspectorSession::ReturnToEnd(const World& program) {
  if (replay_.Loaded() && !replay_.AtEnd()) pictureChanged_ = true;
  if (selected_.Valid()) {
    pictureChanged_ = true;
    parts_ |= InspectorPartCell;
  }
  selected_ = {};
  if (playing_) parts_ |= InspectorPartReplay;
  playing_ = false;
  prediction_.Forget();  // the values asked were of the search gone
  if (replay_.Loaded() && SameInputs(KeyOf(program), loadedFrom_)) {
    KeepReplayAtItsEnd(program);
  } else {
    Unload();
  }
}

// The same inputs search alike: the loaded replay, its rows and its judgement stay; only the
// note on a changed map may come or go, when this search is the one the replay plays.
void InspectorSession::KeepReplayAtItsEnd(const World& program) {
  ShowState(replay_.Last());
  const bool other = ReplaysOtherSearch(program);
  if (other == replaysOtherSearch_) return;
  replaysOtherSearch_ = other;
  parts_ |= InspectorPartSearch;
}

// The judgement shown stays until the next one differs from it (ShowJudgement).
void InspectorSession::Unload() {
  replay_.Unload();
  judging_ = Judging::NotAsked;
  overlays_.Forget();
  parts_ |= InspectorPartReplay | InspectorPartLists | InspectorPartCell | InspectorPartPredict |
            InspectorPartOverlays;
}

// With Autopath off the map can change after the search without a new one; the replay then
// plays the search as it would run now, and says so.
bool InspectorSession::ReplaysOtherSearch(const World& program) const {
  const World& copy = replay_.Copy();
  return copy.State.NodeCount != program.State.NodeCount ||
         copy.State.PathLength != program.State.PathLength ||
         copy.ClosedList.Count() != program.ClosedList.Count() ||
         copy.OpenList.Count() != program.OpenList.Count();
}

bool InspectorSession::EnsureLoaded(const World& program) {
  if (replay_.Loaded()) return true;
  if (NoSearchHasRun(program)) return false;  // nothing to replay
  replay_.Load(program);
  content_.Closed.clear();  // the rows of the search replayed before
  loadedFrom_ = KeyOf(program);
  replaysOtherSearch_ = ReplaysOtherSearch(program);
  parts_ |= InspectorPartReplay | InspectorPartLists | InspectorPartCell;
  return true;
}

void InspectorSession::ShowState(std::int64_t state) {
  const bool wasAtEnd = replay_.AtEnd();
  const std::int64_t before = replay_.Shown();
  replay_.ShowState(state);
  if (replay_.Shown() == before) return;
  prediction_.Forget();
  // At the end the scene is the program's own; before it, the replay's with its marks.
  pictureChanged_ = pictureChanged_ || !wasAtEnd || !replay_.AtEnd();
  parts_ |= InspectorPartReplay | InspectorPartLists | InspectorPartCell | InspectorPartPredict;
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

// The judge searches again from the replay's inputs, which are the same at every state.
void InspectorSession::JudgeProgramSearch() {
  if (judging_ == Judging::NotAsked) {
    judge_->Request(replay_.Copy(), ++ticket_);
    judging_ = Judging::Computing;
    // A judge on the frame has answered already.
    if (TakeJudgement()) parts_ |= InspectorPartSearch;
  }
  ShowJudgement();
}

// Takes the judge's answer if it is the one asked for last; an older one is dropped.
bool InspectorSession::TakeJudgement() {
  std::optional<Judgement> judgement = judge_->TakeFinished();
  if (!judgement || judging_ != Judging::Computing || judgement->Ticket != ticket_) return false;
  verdictSentence_ = std::move(judgement->VerdictText);
  verdict_ = judgement->Verdict;
  content_.Comparison = judgement->Comparison;
  judging_ = Judging::Ready;
  return true;
}

// The verdict and the comparison go to the window only when they change: one search after
// another while the judge is busy leaves "Computing…" as it stands.
void InspectorSession::ShowJudgement() {
  const AppState& state = replay_.Copy().State;
  const bool ready = judging_ == Judging::Ready;
  std::string verdict(ComputingText);
  if (ready) {
    verdict =
        replaysOtherSearch_ ? std::string(ChangedMapNote) + verdictSentence_ : verdictSentence_;
  }
  if (verdict == content_.VerdictText && ready == content_.HasComparison &&
      state.HeuristicMode == content_.HeuristicMode &&
      state.DirectionMode == content_.DirectionMode) {
    return;
  }
  content_.VerdictText = std::move(verdict);
  content_.HasComparison = ready;
  content_.HeuristicMode = state.HeuristicMode;
  content_.DirectionMode = state.DirectionMode;
  parts_ |= InspectorPartSearch;
}

void InspectorSession::RefreshContent(const World& program) {
  content_.Playing = playing_;
  content_.Selected = selected_;
  content_.Inspected = inspected_;
  if (!replay_.Loaded()) {
    content_ = InspectorContent{};
    content_.Inspected = inspected_;
    content_.VerdictText = "No search has run yet.";
    content_.Predict = prediction_.View(true);
    return;
  }
  content_.SearchShown = true;
  JudgeProgramSearch();
  content_.Shown = replay_.Shown();
  content_.Last = replay_.Last();
  if (parts_ & InspectorPartLists) {
    const World& copy = replay_.Copy();
    content_.Open = OpenRows(copy, replay_.Trace());
    FollowClosedRows(copy, replay_.Trace(), content_.Closed);
    content_.Next = ExplainNextChoice(content_.Open, replay_.Progress().NextChosen);
    content_.Chosen = replay_.Progress().LastChosen;
    content_.Step = ShownStep(replay_, content_.Open, content_.Closed);
    if (prediction_.On()) content_.Next.reset();
  }
  if (parts_ & InspectorPartPredict) content_.Predict = prediction_.View(replay_.AtEnd());
  if (parts_ & InspectorPartCell) {
    content_.CellText = DescribeCell(replay_.Copy(), content_.Open, content_.Closed, inspected_);
  }
  const bool overlaysOn = overlays_.Switches().Any();
  if ((parts_ & InspectorPartOverlays) ||
      (overlaysOn && (parts_ & (InspectorPartLists | InspectorPartSearch)))) {
    // The region of a search without a path waits for the verdict.
    overlays_.Update(replay_, judging_ == Judging::Ready ? &verdict_ : nullptr);
    content_.OverlayText = overlays_.VerdictAddition();
  }
  (void)program;
}

void InspectorSession::AfterEditing(World& program, const Keyboard& keys, const Pointer& pointer) {
  ReadKeys(keys);
  const bool changed = userActed_ || ProgramChanged(program);
  userActed_ = false;
  seen_ = KeyOf(program);
  if (changed) ReturnToEnd(program);
  if (openRequested_ && window_ != nullptr) {
    window_->Open();
    parts_ |= InspectorPartAll;
  }
  openRequested_ = false;
  const bool open = window_ != nullptr && window_->IsOpen();
  // A replay that plays goes on when its window is closed, as the main window shows it.
  if ((open || !requests_.empty() || replay_.Loaded()) && EnsureLoaded(program)) {
    ApplyRequests();
  }
  ApplyPredictRequests();
  if (replay_.Loaded()) Advance();
  requests_.clear();
  FollowPointer(program, pointer);
  if (open) {
    if (judging_ == Judging::Computing && TakeJudgement()) parts_ |= InspectorPartSearch;
    if (parts_ != 0) {
      RefreshContent(program);
      window_->Present(content_, parts_);
    }
    parts_ = 0;
  } else if (replay_.Loaded() && replay_.AtEnd() && !playing_) {
    // Nobody looks at it and the scene is the program's own: free to follow the program
    // again without comparing every frame.
    Unload();
  }
  if (OverlaysShown() != overlaysDrawn_) pictureChanged_ = true;
  if (pictureChanged_) program.State.RedrawPending = 1;
  pictureChanged_ = false;
}

// At the end the scene is the program's own.
bool InspectorSession::DrawSceneInstead(const World& program, Surface& surface) {
  if (!replay_.Loaded() || replay_.AtEnd()) return false;
  DrawScene(replay_.Copy(), surface);
  const SearchProgress& progress = replay_.Progress();
  const CellRef next = prediction_.On() ? CellRef{} : progress.NextChosen;
  DrawReplayMarks(surface, program.State, progress.LastChosen, next);
  return true;
}

bool InspectorSession::OverlaysShown() const {
  return window_ != nullptr && window_->IsOpen() && replay_.Loaded() && overlays_.Current().Any();
}

// While the learner predicts the next choice, the ties overlay may show the records tied for
// the lowest F but not which of them the search takes.
SearchOverlays InspectorSession::OverlaysToDraw() const {
  SearchOverlays overlays = overlays_.Current();
  if (prediction_.On() && overlays.Ties) overlays.Ties->Chosen = {};
  return overlays;
}

// Over the replay's marks and under the selected cell's, as the solver's picture has them.
void InspectorSession::DrawOverScene(const World& program, Surface& surface) {
  overlaysDrawn_ = OverlaysShown();
  if (overlaysDrawn_) DrawSearchOverlays(surface, program.State, OverlaysToDraw());
  if (selected_.Valid()) DrawSelectedCellMark(surface, program.State, selected_);
}

}  // namespace quillfen
