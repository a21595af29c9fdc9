#pragma once

#include <QWidget>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>

#include "platform/Toolkit.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtWindowDestroyWatch.h"

namespace quillfen {

// The window-and-control toolkit on Qt Widgets. Opening it opens the main window; controls are
// its children, addressed by id. User actions on controls and the window's close request wait
// in one queue in the order they happened; changes the program makes itself report nothing.
class QtToolkit final : public Toolkit {
 public:
  QtToolkit();
  ~QtToolkit() override;
  QtToolkit(const QtToolkit&) = delete;
  QtToolkit& operator=(const QtToolkit&) = delete;

  QtMainWindow& Window() { return *window_; }
  const QtMainWindow& Window() const { return *window_; }
  // The control's widget, or none for an unknown id.
  QWidget* Control(int id) const;

  void CreateControl(const ControlSpec& spec) override;
  void AppendComboItem(int id, std::string_view text) override;
  void SetTrackBarRange(int id, int maximum) override;

  std::int64_t GetControlState(int id) const override;
  void SetControlState(int id, std::int64_t value) override;
  void SetControlText(int id, std::string_view text) override;
  void SetWindowTitle(std::string_view title) override;

  // Queues a close request, as the window's close button does; every modal dialog that is
  // open is dismissed first, so that the request is taken as soon as the program polls again.
  // For requests from outside the window: termination signals, the window destroyed.
  void RequestClose();
  // Whether a close request waits in the queue, not yet handed out.
  bool CloseRequestWaiting() const;

  // Lets Qt handle whatever is pending, without waiting, then hands out the queued events one
  // by one; EventNone once nothing is left.
  std::int64_t PollEvent() override;
  int EventControlId() const override { return lastControlId_; }

 private:
  struct QueuedEvent {
    std::int64_t Code;
    int ControlId;
  };

  std::unique_ptr<QWidget> MakeControl(const ControlSpec& spec);
  void ReportControl(int id) { queue_.push_back({EventControl, id}); }
  void ProcessPendingEvents();

  // Declared first so that it goes last: the controls below are its children.
  std::unique_ptr<QtMainWindow> window_;
  std::map<int, std::unique_ptr<QWidget>> controls_;
  std::deque<QueuedEvent> queue_;
  int lastControlId_ = 0;
  std::unique_ptr<QtWindowDestroyWatch> destroyWatch_;
};

}  // namespace quillfen
