#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace quillfen {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the program's thread, so that a desktop
// session or a terminal ends the program as a close request would. The handler only writes
// one byte into a pipe (all it may safely do); the byte wakes a notifier in Qt's event
// processing. While one of these lives it owns the three signals; afterwards they take their
// default action again.
class QtTerminationSignals {
 public:
  explicit QtTerminationSignals(std::function<void()> onSignal);
  ~QtTerminationSignals();
  QtTerminationSignals(const QtTerminationSignals&) = delete;
  QtTerminationSignals& operator=(const QtTerminationSignals&) = delete;

  // False when the pipe or a handler could not be set up; the signals then keep their
  // default action.
  bool Installed() const { return notifier_ != nullptr; }

 private:
  void TakeSignals();

  std::function<void()> onSignal_;
  int readEnd_ = -1;
  int writeEnd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quillfen
