#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/World.h"
#include "editing/StoredSearch.h"
#include "tests/robustness/driver/DriverShared.h"
#include "tests/robustness/driver/SeededRandom.h"
#include "tests/robustness/driver/UserAction.h"
#include "tests/robustness/driver/WorldInvariants.h"

namespace quillfen {

// Runs the program's real start-up and frames on windowless stand-ins (a headless toolkit, a
// scripted keyboard and pointer, a software surface with a pattern font, a seeded random
// source), plays user actions into them and checks every search and every frame. When the
// program shuts down (a close request, Escape) the user starts it again: a new program with
// the keys let go and the pointer where it was. A program's first frame runs before any
// action reaches it, as the user cannot act between start-up and the first event pass.
class FrameDriver {
 public:
  explicit FrameDriver(std::uint64_t randomSeed);
  // With a checker and a screen that outlive the driver, to serve driver after driver.
  FrameDriver(std::uint64_t randomSeed, DriverShared& shared);
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // Plays one action; the first broken invariant of the frames it ran, if any.
  std::optional<Violation> Apply(const UserAction& action);

  const World& CurrentWorld() const;
  std::int64_t FramesRun() const { return frames_; }
  std::int64_t SearchesRun() const { return searches_; }
  std::int64_t ProgramStarts() const { return starts_; }

 private:
  struct Program;

  // Checks each search the program runs the moment it returns.
  class SearchCheck final : public SearchListener {
   public:
    explicit SearchCheck(FrameDriver& driver) : driver_(driver) {}
    void SearchRan(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                   std::int64_t ty, std::int64_t result) override {
      driver_.AfterSearch(world, sx, sy, tx, ty, result);
    }

   private:
    FrameDriver& driver_;
  };

  void StartProgram();
  std::optional<Violation> RunOneFrame();
  std::optional<Violation> CheckShutDown(bool shutDown, bool expected);
  void AfterSearch(const World& world, std::int64_t sx, std::int64_t sy, std::int64_t tx,
                   std::int64_t ty, std::int64_t result);
  void ApplyHeldKeys();

  SeededRandom random_;
  std::unique_ptr<DriverShared> ownShared_;
  DriverShared& shared_;
  InvariantChecker& checker_;
  SearchCheck searchCheck_{*this};
  std::int64_t searches_ = 0;
  std::unique_ptr<Program> program_;
  std::optional<Violation> searchViolation_;
  std::int64_t heldKeys_ = 0;
  bool foreground_ = true;
  std::int64_t pointerX_ = -1;
  std::int64_t pointerY_ = -1;
  bool closeQueued_ = false;
  bool firstFramePending_ = false;
  std::int64_t frames_ = 0;
  std::int64_t starts_ = 0;
};

}  // namespace quillfen
