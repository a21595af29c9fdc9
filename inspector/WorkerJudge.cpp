#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "core/WorldCopy.h"
#include "inspector/SearchJudge.h"
#include "platform/BackgroundThread.h"

namespace quillfen {
namespace {

// One thread that judges the newest request: the frame copies the inputs into the waiting
// world and returns, the thread swaps that world with its own and works there, so neither
// waits for the other longer than a copy of the walls. A request that comes while it works
// waits for it; one that nobody took yet is overwritten by the next.
class WorkerJudge final : public SearchJudge {
 public:
  WorkerJudge()
      : waiting_(std::make_unique<World>()),
        working_(std::make_unique<World>()),
        thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

  void Request(const World& inputs, std::uint64_t ticket) override {
    {
      const std::lock_guard lock(mutex_);
      CopySearchInputs(inputs, *waiting_);
      waitingTicket_ = ticket;
    }
    requested_.notify_one();
  }

  std::optional<Judgement> TakeFinished() override {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }

 private:
  // The comparison's team starts from this thread, so it gives way to the frames as well.
  void Serve(const std::stop_token& stop) {
    YieldToOtherThreads();
    std::unique_lock lock(mutex_);
    while (requested_.wait(lock, stop, [this] { return waitingTicket_.has_value(); })) {
      std::swap(waiting_, working_);
      const std::uint64_t ticket = *std::exchange(waitingTicket_, {});
      lock.unlock();
      Judgement judgement = JudgeSearchOf(*working_, scratch_, ticket);
      lock.lock();
      finished_ = std::move(judgement);
    }
  }

  std::mutex mutex_;
  std::condition_variable_any requested_;
  std::unique_ptr<World> waiting_;  // the inputs of the newest request not yet begun
  std::optional<std::uint64_t> waitingTicket_;
  std::unique_ptr<World> working_;  // the thread's own, outside the lock
  std::optional<Judgement> finished_;
  ComparisonScratch scratch_;
  std::jthread thread_;  // last: it starts once everything it reads is made, and stops first
};

}  // namespace

std::unique_ptr<SearchJudge> MakeWorkerJudge() {
  return std::make_unique<WorkerJudge>();
}

}  // namespace quillfen
