#include "platform/qt/QtTerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

namespace quillfen {
namespace {

constexpr std::array<int, 3> TerminationSignals = {SIGTERM, SIGINT, SIGHUP};

// The handler can reach nothing but this: the write end of the one pipe in use.
volatile std::sig_atomic_t signalPipe = -1;

extern "C" void WriteSignalByte(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up, so a failed write loses nothing.
  [[maybe_unused]] const ssize_t written = write(signalPipe, &byte, 1);
  errno = savedErrno;
}

void SetAction(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : TerminationSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

QtTerminationSignals::QtTerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  signalPipe = writeEnd_;
  notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { TakeSignals(); });
  SetAction(WriteSignalByte);
}

QtTerminationSignals::~QtTerminationSignals() {
  if (notifier_ != nullptr) SetAction(SIG_DFL);
  signalPipe = -1;
  notifier_.reset();
  if (readEnd_ >= 0) close(readEnd_);
  if (writeEnd_ >= 0) close(writeEnd_);
}

void QtTerminationSignals::TakeSignals() {
  std::array<char, 64> bytes{};
  while (read(readEnd_, bytes.data(), bytes.size()) > 0) {
  }
  if (onSignal_) onSignal_();
}

}  // namespace quillfen
