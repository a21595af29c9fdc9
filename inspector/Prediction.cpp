/*
 * Judges a learner's guesses of the record a search chooses next, checks the F, G and H typed for
 * the records that step inserts, and keeps score of both. The free functions keep nothing between
 * calls; Prediction holds the counts, the last answer and the records asked. A counted guess
 * returns ShowStep or AskValues; after AskValues the caller hands in the records through Ask, and
 * Check then scores them, adds its lines to the answer and ends the wait. While asked_ is not
 * empty, further guesses are ignored.
 */
#include "inspector/Prediction.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Moves.h"
#include "exports/SearchWords.h"

namespace quillfen {
namespace {

// The pointer leads into `open` itself, so it lasts only while that list is unchanged; null when
// no row lies on the cell.
const ListRow* RowOn(const std::vector<ListRow>& open, CellRef cell) {
  const auto row =
      std::find_if(open.begin(), open.end(), [cell](const ListRow& r) { return r.Cell == cell; });
  return row != open.end() ? &*row : nullptr;
}

std::string Number(std::uint32_t insertion) {
  return "#" + std::to_string(insertion);
}

// Why the search takes `chosen`: the lowest F, and among the records sharing it the first
// inserted.
std::string WhyChosen(const std::vector<ListRow>& open, const ListRow& chosen) {
  // The chosen row counts itself, so 1 means that no other record shares its F and the insertion
  // order decides nothing.
  const auto sharing =
      std::count_if(open.begin(), open.end(), [&](const ListRow& r) { return r.F == chosen.F; });
  const std::string f = std::to_string(chosen.F);
  if (sharing == 1) return "lowest F " + f + ", " + Number(chosen.Insertion);
  return "lowest F " + f + "; of the " + std::to_string(sharing) + " records with F " + f +
         " the one inserted first, " + Number(chosen.Insertion);
}

// Relies on the chosen record having the lowest F and, among equals, the earliest insertion: a
// guess without a higher F must have tied and come later. With F 232 chosen, a guess at F 240 is
// told only its F.
std::string WhyNotGuess(const ListRow& guess, const ListRow& chosen) {
  const std::string cell = CellWords(guess.Cell);
  if (guess.F > chosen.F) return cell + " has F " + std::to_string(guess.F) + ".";
  return cell + " has F " + std::to_string(guess.F) + " too, but was inserted later, " +
         Number(guess.Insertion) + ".";
}

// Empty or all-space text gives nothing, so it goes unchecked; INT64_MIN marks text not read as a
// whole number, and no 32-bit expected value can equal it.
std::optional<std::int64_t> Parsed(const std::string& typed) {
  const auto begin = typed.find_first_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  const auto end = typed.find_last_not_of(' ') + 1;
  std::int64_t value = 0;
  const auto [stop, error] = std::from_chars(typed.data() + begin, typed.data() + end, value);
  // The second test rejects trailing characters: "12x" reads as 12 but stops before the end.
  if (error != std::errc{} || stop != typed.data() + end) return INT64_MIN;
  return value;
}

// One value checked: nothing when left empty, else right, or what it is and why.
void CheckOne(std::string_view name, const std::string& typed, std::int32_t expected,
              const std::string& why, ValuesAnswer& answer, std::string& line) {
  const std::optional<std::int64_t> value = Parsed(typed);
  if (!value) return;
  ++answer.Checked;
  line += line.empty() ? "" : ", ";
  line += std::string(name) + ' ';
  if (*value == expected) {
    ++answer.Right;
    line += std::to_string(expected) + " right";
  } else if (*value == INT64_MIN) {
    line += "\"" + typed + "\" is not a number: " + why;
  } else {
    line += std::to_string(*value) + " wrong: " + why;
  }
}

// With G 10 and H 222, typing F "232", no G and H "220" gives "F 232 right, H 220 wrong: H = 222"
// after the record's number and cell, and adds 2 to Checked and 1 to Right.
std::string CheckedLine(const AskedRecord& record, const TypedValues& typed, ValuesAnswer& answer) {
  std::string checks;
  const std::string g = std::to_string(record.G);
  CheckOne("F", typed.F, record.F,
           "F = G + H = " + g + " + " + std::to_string(record.H) + " = " + std::to_string(record.F),
           answer, checks);
  CheckOne("G", typed.G, record.G,
           "G = G of " + CellWords(record.Parent) + " " + std::to_string(record.ParentG) + " + " +
               (record.StepCost == DiagonalCost ? "diagonal " : "straight ") +
               std::to_string(record.StepCost) + " = " + g,
           answer, checks);
  CheckOne("H", typed.H, record.H, "H = " + std::to_string(record.H), answer, checks);
  const std::string head = Number(record.Insertion) + ' ' + CellWords(record.Cell) + ": ";
  return head + (checks.empty() ? "nothing entered" : checks);
}

}  // namespace

GuessAnswer JudgeGuess(const std::vector<ListRow>& open, CellRef next, CellRef guess) {
  const ListRow* chosen = RowOn(open, next);
  if (!next.Valid() || chosen == nullptr) {
    return {false, false, "The search has ended: nothing is chosen next."};
  }
  const ListRow* guessed = guess.Valid() ? RowOn(open, guess) : nullptr;
  if (guessed == nullptr) {
    return {false, false,
            CellWords(guess) + " has no open record: the search chooses only from the open list."};
  }
  const std::string why = WhyChosen(open, *chosen);
  // Both pointers come from the same list through RowOn, so equal pointers mean the same record.
  if (guessed == chosen) return {true, true, "Right: " + CellWords(next) + ", " + why + "."};
  return {true, false,
          "Not " + CellWords(guess) + ": the search chooses " + CellWords(next) + ", " + why +
              ". " + WhyNotGuess(*guessed, *chosen)};
}

std::vector<AskedRecord> RecordsToAsk(const StepDetail& next) {
  std::vector<AskedRecord> asked;
  for (const StepOffer& step : next.Offers) {
    const OfferRecord& offer = step.Offer;
    // Other outcomes insert no record, so there is nothing to ask about them; the result may be
    // empty, and handing that to Ask starts no wait.
    if (offer.Outcome != OfferOutcome::NewRecord) continue;
    asked.push_back({.Insertion = offer.Insertion,
                     .Cell = offer.Cell,
                     .F = offer.G + offer.H,
                     .G = offer.G,
                     .H = offer.H,
                     .Parent = next.Expanded.Cell,
                     .ParentG = next.Expanded.G,
                     .StepCost = step.StepCost});
  }
  return asked;
}

ValuesAnswer CheckValues(const std::vector<AskedRecord>& asked,
                         const std::vector<TypedValues>& typed) {
  ValuesAnswer answer;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    // Missing entries count as left empty, so each asked record still gets its line; entries
    // beyond the asked records are not read.
    const TypedValues entered = i < typed.size() ? typed[i] : TypedValues{};
    answer.Lines.push_back(CheckedLine(asked[i], entered, answer));
  }
  return answer;
}

std::string ScoreText(int right, int tried) {
  if (tried == 0) return "No guesses yet";
  return std::to_string(right) + " of " + std::to_string(tried) + " right";
}

// Switching the mode drops any wait but keeps the score and the last answer.
void Prediction::SetOn(bool on) {
  on_ = on;
  asked_.clear();
}

bool Prediction::SetAsksValues(bool asks) {
  asksValues_ = asks;
  // Read before the clearing below, after which AwaitingValues would be false.
  const bool stepWaited = !asks && AwaitingValues();
  if (!asks) asked_.clear();
  return stepWaited;
}

void Prediction::StartAgain() {
  right_ = tried_ = valuesRight_ = valuesChecked_ = 0;
  answer_.clear();
  asked_.clear();
}

Prediction::AfterGuess Prediction::Guess(const std::vector<ListRow>& open, CellRef next,
                                         CellRef guess) {
  if (!on_ || AwaitingValues()) return AfterGuess::Ignored;
  const GuessAnswer answer = JudgeGuess(open, next, guess);
  // Stored before the Counted test, so an uncounted guess still shows its explanation while the
  // score stays as it was.
  answer_ = answer.Sentence;
  if (!answer.Counted) return AfterGuess::Ignored;
  ++tried_;
  right_ += answer.Right ? 1 : 0;
  return asksValues_ ? AfterGuess::AskValues : AfterGuess::ShowStep;
}

void Prediction::Check(const std::vector<TypedValues>& typed) {
  const ValuesAnswer answer = CheckValues(asked_, typed);
  valuesRight_ += answer.Right;
  valuesChecked_ += answer.Checked;
  for (const std::string& line : answer.Lines) answer_ += "\n" + line;
  asked_.clear();
}

PredictView Prediction::View(bool searchEnded) const {
  PredictView view;
  view.On = on_;
  view.AsksValues = asksValues_;
  view.AwaitingValues = AwaitingValues();
  view.Asked = asked_;
  view.Answer = answer_;
  view.Score = ScoreText(right_, tried_);
  if (valuesChecked_ > 0) {
    view.Score += "; values " + std::to_string(valuesRight_) + " of " +
                  std::to_string(valuesChecked_) + " right";
  }
  // The wait is tested first, since guesses are ignored until it ends.
  if (AwaitingValues()) {
    view.Prompt = "Enter F, G and H of each record the step inserts, then Check.";
  } else if (searchEnded) {
    view.Prompt = "The search has ended: go back to predict again.";
  } else {
    view.Prompt = "Click the cell the search chooses next, in the scene or in the open list.";
  }
  return view;
}

}  // namespace quillfen
