#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ListRows.h"
#include "inspector/StepDetail.h"

namespace quillfen {

// What a guess of the node chosen next earns.
struct GuessAnswer {
  bool Counted = false;  // a guess of an open record while the search goes on
  bool Right = false;
  std::string Sentence;
};

// Judges `guess` against `next`, the record the search chooses from `open`: right or not, and
// why the search takes `next` ("lowest F 232; of the 15 records with F 232 the one inserted
// first, #82"), and where a wrong guess lost (a higher F, or the same F inserted later). A cell
// without an open record, or a guess once the search has ended, is not counted.
GuessAnswer JudgeGuess(const std::vector<ListRow>& open, CellRef next, CellRef guess);

// A record the next step inserts, whose F, G and H the learner may enter.
struct AskedRecord {
  std::uint32_t Insertion = 0;
  CellRef Cell;
  std::int32_t F = 0;
  std::int32_t G = 0;
  std::int32_t H = 0;
  CellRef Parent;
  std::int32_t ParentG = 0;
  std::int32_t StepCost = 0;
  friend bool operator==(const AskedRecord&, const AskedRecord&) = default;
};
std::vector<AskedRecord> RecordsToAsk(const StepDetail& next);

// The learner's entries for one asked record, as typed; an empty entry is not checked.
struct TypedValues {
  std::string F, G, H;
};

struct ValuesAnswer {
  int Right = 0;
  int Checked = 0;
  std::vector<std::string> Lines;  // one per asked record
};
// Checks each entered value, saying for a wrong one what it is and how it comes about.
ValuesAnswer CheckValues(const std::vector<AskedRecord>& asked,
                         const std::vector<TypedValues>& typed);

// "No guesses yet", "7 of 9 right".
std::string ScoreText(int right, int tried);

// What the inspector shows of the predict mode.
struct PredictView {
  bool On = false;
  bool AsksValues = false;
  bool AwaitingValues = false;
  std::string Prompt;
  std::string Answer;  // the last guess's sentence, then the values' lines
  std::string Score;
  std::vector<AskedRecord> Asked;
};

// Predict, then check, for one learner: while it is on, what the search chooses next is
// hidden; a guess is judged and counted, the F, G and H of the records the step inserts may
// be asked for and checked, and only then is the step shown. Starting again clears the score.
class Prediction {
 public:
  enum class AfterGuess { Ignored, ShowStep, AskValues };

  bool On() const { return on_; }
  void SetOn(bool on);
  bool AsksValues() const { return asksValues_; }
  // Asking no longer, the values awaited are given up: true when a step waited for them.
  bool SetAsksValues(bool asks);
  bool AwaitingValues() const { return !asked_.empty(); }
  void StartAgain();

  // A guess at the shown state. The session then shows the step, or asks the records of
  // the step (`Ask`) and shows it once they are checked (`Check`).
  AfterGuess Guess(const std::vector<ListRow>& open, CellRef next, CellRef guess);
  void Ask(std::vector<AskedRecord> records) { asked_ = std::move(records); }
  void Check(const std::vector<TypedValues>& typed);
  // The replay went elsewhere: what was asked no longer applies.
  void Forget() { asked_.clear(); }

  PredictView View(bool searchEnded) const;

 private:
  bool on_ = false;
  bool asksValues_ = false;
  int right_ = 0;
  int tried_ = 0;
  int valuesRight_ = 0;
  int valuesChecked_ = 0;
  std::string answer_;
  std::vector<AskedRecord> asked_;
};

}  // namespace quillfen
