// The inspector session's side of the predict mode: its requests from the window, a guess
// taken from the scene or the open list, and the step it shows once the guess is judged.
#include "inspector/InspectorSession.h"

namespace quillfen {

bool InspectorSession::ClaimsMouse(const World& program, const Mouse& mouse) {
  if (!prediction_.On() || window_ == nullptr || !window_->IsOpen()) return false;
  if (mouse.WasButtonPressed(MouseButton::Left)) {
    Guess({program.State.PointerCellX, program.State.PointerCellY});
  }
  return true;
}

// The records the step after the shown state inserts: the replay goes there for them and
// comes back, as the verdict's judgement does.
std::vector<AskedRecord> InspectorSession::PeekNextStep() {
  const std::int64_t shown = replay_.Shown();
  replay_.ShowState(shown + 1);
  const World& copy = replay_.Copy();
  const StepDetail next =
      ShownStep(replay_, OpenRows(copy, replay_.Trace()), ClosedRows(copy, replay_.Trace()));
  replay_.ShowState(shown);
  return RecordsToAsk(next);
}

void InspectorSession::TakeGuess(CellRef cell) {
  const std::vector<ListRow> open = OpenRows(replay_.Copy(), replay_.Trace());
  parts_ |= InspectorPartPredict;
  switch (prediction_.Guess(open, replay_.Progress().NextChosen, cell)) {
    case Prediction::AfterGuess::Ignored:
      return;
    case Prediction::AfterGuess::AskValues:
      if (std::vector<AskedRecord> asked = PeekNextStep(); !asked.empty()) {
        prediction_.Ask(std::move(asked));
        return;
      }
      break;
    case Prediction::AfterGuess::ShowStep:
      break;
  }
  ShowState(replay_.Shown() + 1);
}

// The mode's switches hold with or without a replay; guesses and values need one.
void InspectorSession::ApplyPredictRequests() {
  PredictRequests requests = std::move(predictRequests_);
  predictRequests_ = {};
  const bool loaded = replay_.Loaded();
  if (requests.On && *requests.On != prediction_.On()) {
    prediction_.SetOn(*requests.On);
    // What comes next is hidden from the scene and the lists, or shown again.
    playing_ = false;
    pictureChanged_ = true;
    parts_ |= InspectorPartAll;
    if (loaded && prediction_.On() && replay_.AtEnd()) ShowState(0);
  }
  if (requests.AsksValues) {
    const bool stepWaited = prediction_.SetAsksValues(*requests.AsksValues);
    if (stepWaited && loaded) ShowState(replay_.Shown() + 1);
    parts_ |= InspectorPartPredict;
  }
  if (requests.StartAgain) {
    prediction_.StartAgain();
    if (loaded) ShowState(0);
    parts_ |= InspectorPartPredict;
  }
  if (!loaded) return;
  if (requests.Typed && prediction_.AwaitingValues()) {
    prediction_.Check(*requests.Typed);
    ShowState(replay_.Shown() + 1);
    parts_ |= InspectorPartPredict;
  }
  if (requests.Guess) TakeGuess(*requests.Guess);
}

}  // namespace quillfen
