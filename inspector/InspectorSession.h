#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/World.h"
#include "editing/FrameObserver.h"
#include "editing/PanelSettings.h"
#include "inspector/InspectorContent.h"
#include "inspector/InspectorWindow.h"
#include "inspector/Prediction.h"
#include "inspector/Replay.h"
#include "inspector/SearchJudge.h"
#include "inspector/ShownOverlays.h"
#include "platform/Keyboard.h"
#include "platform/Pointer.h"
#include "platform/Surface.h"
#include "platform/Toolkit.h"

namespace quillfen {

// The inspector is the window titled "Quillfen Inspector", opened by the panel's button
// "Inspector..." or the key I.
//
// Keys of the main window that the inspector uses (set-1 scan codes): I opens it, comma and
// full stop step the replay back and forward. No other command of the main window and no
// control of the panel uses them.
inline constexpr int KeyI = 0x17;
inline constexpr int KeyComma = 0x33;
inline constexpr int KeyFullStop = 0x34;

// The replay and the inspector's content between the program's frames and the inspector
// window. As a frame observer it hears of control events, follows the held keys and the
// pointer, and draws the scene while a replayed state is shown; the window hands it the
// user's requests. It changes nothing of the program's state but `RedrawPending` (when its
// picture changes) and, for a chosen comparison row, the heuristic and the pattern, which it
// sets as the user's own choice in the panel would, searches included. Whatever the user does
// in the main window but save the map or the picture or open the inspector, and every change
// of the program's map, settings or search, brings the replay back to its end. While the
// inspector is open and its replay stands before the end, the main window's caption names the
// state shown.
//
// The verdict and the comparison are asked of `judge` once for each search the replay is made
// from; until the answer is there the verdict reads "Computing…", and an answer for a search
// that a newer one has replaced is dropped. A search that leaves the map and the settings as
// the replay was made from them (a held key repeating itself, a search of the same map) keeps
// the replay, its rows and its judgement.
class InspectorSession final : public FrameObserver {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit InspectorSession(Clock clock = &std::chrono::steady_clock::now,
                            std::unique_ptr<SearchJudge> judge = MakeFrameJudge());

  void AttachWindow(InspectorWindow* window) { window_ = window; }

  // The frame, in its order: before the event pass (a chosen comparison row takes effect),
  // for every control event, after the editing commands (the replay follows the program),
  // and when the scene is drawn (a replayed state, then the selected cell's mark).
  void BeforeEvents(World& program, Toolkit& toolkit, SearchListener* searches) override;
  void ControlEvent(int controlId) override;
  void AfterEditing(World& program, const Keyboard& keys, const Pointer& pointer) override;
  bool DrawSceneInstead(const World& program, Surface& surface) override;
  // While the predict mode is on and its window open, a click in the scene is a guess.
  bool ClaimsMouse(const World& program, const Mouse& mouse) override;
  void DrawOverScene(const World& program, Surface& surface) override;

  // The window's requests; they take effect in the next `AfterEditing`.
  void StepBy(std::int64_t states) { requests_.push_back({RequestKind::Step, states}); }
  void GoTo(std::int64_t state) { requests_.push_back({RequestKind::GoTo, state}); }
  void GoToFirst() { GoTo(0); }
  void GoToLast() { GoTo(INT64_MAX); }
  void TogglePlay() { requests_.push_back({RequestKind::TogglePlay, 0}); }
  void SetSpeed(double statesPerSecond);
  void SelectCell(CellRef cell);
  void ChooseCombination(std::int64_t heuristic, std::int64_t directions);
  // The reasons drawn over the shown state while the window is open.
  void SetOverlays(const OverlaySwitches& switches);
  // The predict mode (InspectorPredict.cpp): on or off, whether the records' values are
  // asked too, a guess of the cell chosen next, the values entered, starting again.
  void SetPredicting(bool on) { predictRequests_.On = on; }
  void SetAskingValues(bool asks) { predictRequests_.AsksValues = asks; }
  void Guess(CellRef cell) { predictRequests_.Guess = cell; }
  void CheckValues(std::vector<TypedValues> typed) { predictRequests_.Typed = std::move(typed); }
  void StartPredictingAgain() { predictRequests_.StartAgain = true; }
  bool Predicting() const { return prediction_.On(); }

  const InspectorContent& Content() const { return content_; }
  const Replay& Replayed() const { return replay_; }
  const ShownOverlays& Overlays() const { return overlays_; }
  bool Playing() const { return playing_; }
  double Speed() const { return statesPerSecond_; }

 private:
  enum class RequestKind { Step, GoTo, TogglePlay };
  struct Request {
    RequestKind Kind;
    std::int64_t Value;
  };
  // What a loaded replay takes from the program: the map and the searches, counted, and the
  // settings and show options its copy of the state carries.
  struct ProgramKey {
    WorldRevision Revision;
    std::int64_t HeuristicMode, DirectionMode, FieldSize, Columns, Rows;
    std::int64_t ShowValues, ShowGrid, ShowLines;
    friend bool operator==(const ProgramKey&, const ProgramKey&) = default;
  };

  enum class Judging { NotAsked, Computing, Ready };

  static ProgramKey KeyOf(const World& program);
  static bool SameInputs(const ProgramKey& a, const ProgramKey& b);
  bool ProgramChanged(const World& program) const;
  void ReadKeys(const Keyboard& keys);
  void ReturnToEnd(const World& program);
  void KeepReplayAtItsEnd(const World& program);
  void Unload();
  bool EnsureLoaded(const World& program);
  bool ReplaysOtherSearch(const World& program) const;
  void ApplyRequests();
  void Advance();
  void ShowState(std::int64_t state);
  void FollowPointer(const World& program, const Pointer& pointer);
  void RefreshContent(const World& program);
  void JudgeProgramSearch();
  bool OverlaysShown() const;
  SearchOverlays OverlaysToDraw() const;
  void ApplyPredictRequests();
  void TakeGuess(CellRef cell);
  std::vector<AskedRecord> PeekNextStep();
  bool TakeJudgement();
  void ShowJudgement();
  void ShowTitle(Toolkit& toolkit);

  Clock clock_;
  InspectorWindow* window_ = nullptr;
  Replay replay_;
  std::unique_ptr<SearchJudge> judge_;
  ProgramKey seen_{};        // as the last frame left the program
  ProgramKey loadedFrom_{};  // as the program was when the replay was loaded
  InspectorContent content_;
  std::vector<Request> requests_;
  std::optional<PanelSettings> chosenCombination_;
  struct PredictRequests {
    std::optional<bool> On, AsksValues;
    std::optional<CellRef> Guess;
    std::optional<std::vector<TypedValues>> Typed;
    bool StartAgain = false;
  };
  PredictRequests predictRequests_;
  Prediction prediction_;
  bool userActed_ = false;  // a control event of the main window, or a chosen comparison row
  bool openRequested_ = false;
  bool commaHeld_ = false;
  bool fullStopHeld_ = false;
  bool iHeld_ = false;
  bool playing_ = false;
  double statesPerSecond_ = 10.0;
  std::chrono::steady_clock::time_point playAnchor_;
  std::int64_t playAnchorState_ = 0;
  bool pictureChanged_ = false;
  Judging judging_ = Judging::NotAsked;
  std::uint64_t ticket_ = 0;  // of the last judgement asked for
  std::string verdictSentence_;
  SearchVerdict verdict_;  // of the replayed search, once judged
  ShownOverlays overlays_;
  bool overlaysDrawn_ = false;  // whether the scene last drawn had them
  bool replaysOtherSearch_ = false;
  std::uint32_t parts_ = 0;
  CellRef selected_;
  CellRef inspected_;
  std::string title_ = "Quillfen";  // the main window's caption as last set
};

}  // namespace quillfen
