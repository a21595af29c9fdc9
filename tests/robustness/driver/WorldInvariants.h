#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/World.h"
#include "platform/Toolkit.h"

namespace quillfen {

// A broken invariant: a short stable rule name, so that a shrunk case can be held to the same
// fault, and what exactly was found.
struct Violation {
  std::string Rule;
  std::string Detail;
};

// One search as it was asked for, noted right after it returned: its arguments, the grid and
// neighbour pattern it ran on, and its result.
struct SearchCall {
  std::int64_t StartX = 0;
  std::int64_t StartY = 0;
  std::int64_t TargetX = 0;
  std::int64_t TargetY = 0;
  std::int64_t Columns = 0;
  std::int64_t Rows = 0;
  std::int64_t DirectionMode = 0;
  std::int64_t HeuristicMode = 0;
  std::int64_t Result = 0;
};

// The state of the program's input that a frame's result must agree with.
// The control states, the texts the two read-only fields show and where the pointer is.
struct FrameInput {
  const Toolkit& Controls;
  std::string_view FieldSizeText;
  std::string_view StatusText;
  std::int64_t PointerX = -1;
  std::int64_t PointerY = -1;
};

SearchCall NoteSearch(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                      std::int64_t ty, std::int64_t result);

// Checks a world against what every search must leave behind and what every frame must end
// with. It remembers the last search it checked, because the lists, the closed map and the
// counters must stay exactly as that search left them until the next one. Its buffers are
// sized once, and its copy of the lists grows only to the longest lists seen, so checking
// allocates nothing once searches that large have run.
class InvariantChecker {
 public:
  InvariantChecker();

  // Right after a search returned, with the map it searched.
  std::optional<Violation> CheckSearch(const World& world, const SearchCall& call);
  // At the end of a frame that went on.
  std::optional<Violation> CheckFrame(const World& world, const FrameInput& input);
  // A new program: no search has run in it yet. The checker is then as a new one, its
  // buffers aside, so one checker can serve program after program.
  void Restart();

  const std::optional<SearchCall>& LastSearch() const { return lastSearch_; }

 private:
  std::optional<Violation> CheckClosedList(const World& world, const SearchCall& call);
  std::optional<Violation> CheckOpenList(const World& world, const SearchCall& call);
  std::optional<Violation> CheckClosedMap(const World& world, const SearchCall& call) const;
  std::optional<Violation> CheckOutcome(const World& world, const SearchCall& call) const;
  std::optional<Violation> CheckPath(const World& world, const SearchCall& call) const;
  std::optional<Violation> CheckControls(const World& world, const FrameInput& input) const;
  std::optional<Violation> CheckFlagsAndCells(const World& world, const FrameInput& input) const;
  std::optional<Violation> CheckSinceLastSearch(const World& world, const FrameInput& input) const;

  void ForgetClosedCells();
  void KeepLists(const World& world);
  bool ListsAsKept(const World& world) const;

  // Per cell of the map, the closed record on it as of the last search checked, 1 beside it
  // in the closed map's layout, and the first closed record, the start's; and per cell
  // whether an open record was already seen on it. Only the cells listed as marked hold
  // anything, so a search clears just those.
  std::vector<const PathNode*> closedRecord_;
  std::vector<std::int64_t> closedMark_;
  const PathNode* firstClosed_ = nullptr;
  std::vector<std::uint8_t> openSeen_;
  std::vector<std::uint32_t> closedMarked_;
  std::vector<std::uint32_t> openMarked_;
  std::size_t closedMarkedCount_ = 0;
  std::size_t openMarkedCount_ = 0;
  std::optional<SearchCall> lastSearch_;
  // The records of the open, closed and path lists, in list order, and each list's count, as
  // the last search checked left them.
  std::vector<PathNode> keptRecords_;
  std::size_t keptEnds_[3] = {};
  std::size_t keptCounts_[3] = {};
  std::int64_t lastNodeCount_ = 0;
  std::int64_t lastPathLength_ = 0;
};

}  // namespace quillfen
