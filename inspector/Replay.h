#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SearchState.h"
#include "core/World.h"

namespace quillfen {

// The program's search played again state by state on a world of its own: loading copies
// the search's inputs, so the program's lists, maps, counters and `PathFound` are never
// touched, whatever state is shown.
class Replay {
 public:
  Replay();
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // Copies the inputs of the program's search (state record and walls), runs the whole
  // search once to learn its number of states, and stands at its end.
  void Load(const World& program);
  void Unload() { loaded_ = false; }
  bool Loaded() const { return loaded_; }

  // Stands at state k of 0 to the last, clamped, by searching again from the start.
  void ShowState(std::int64_t k);
  std::int64_t Shown() const { return shown_; }
  std::int64_t Last() const { return last_; }
  bool AtEnd() const { return shown_ >= last_; }

  // The search at the shown state and what the lists alone do not say about it.
  World& Copy() { return *copy_; }
  const World& Copy() const { return *copy_; }
  const SearchProgress& Progress() const { return progress_; }
  const SearchTrace& Trace() const { return trace_; }
  // The trace with the offers of the shown state's expansion, or of every expansion up to it;
  // the offers are recorded only when asked for, by searching the shown state again (the
  // same lists, records and numbers).
  enum class Offers { OfShownState, UpToShownState };
  const SearchTrace& TraceWithOffers(Offers offers);
  // What the complete search returned.
  std::int64_t FinalResult() const { return finalResult_; }

  // How the open record of an insertion number was made: the G of the offer that made it and
  // the expansion that offered it. Learned from the offers recorded while the replay moves
  // forward a little at a time (as it plays), so a step that moves a record in can tell what
  // the record held without recording every offer up to it; none when not learned yet.
  struct MadeRecord {
    std::int32_t G = 0;
    std::uint32_t Expansion = 0;
  };
  const MadeRecord* Made(std::uint32_t insertion) const;

 private:
  void Search(std::int64_t stopAfter, std::uint32_t offersFrom);
  std::uint32_t OffersFromForState(std::int64_t wanted) const;
  void LearnMadeRecords();

  std::unique_ptr<World> copy_;
  SearchProgress progress_;
  SearchTrace trace_;
  std::int64_t shown_ = 0;
  std::int64_t last_ = 0;
  std::int64_t finalResult_ = 0;
  bool loaded_ = false;
  std::uint32_t offersFrom_ = NoOffers;  // the first expansion whose offers the trace holds
  static constexpr std::uint32_t NoOffers = UINT32_MAX;
  // By insertion number - 1, every record made by the expansions before `learnedUpTo_`.
  std::vector<MadeRecord> made_;
  std::int64_t learnedUpTo_ = 0;
};

}  // namespace quillfen
