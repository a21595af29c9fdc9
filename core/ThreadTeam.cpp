#include "core/ThreadTeam.h"

#include <algorithm>

namespace quillfen {

#if defined(__cpp_lib_jthread)

ThreadTeam::ThreadTeam(std::size_t size) : size_(std::max<std::size_t>(size, 1)) {}

// The helpers are asked to stop and joined by their own destructors.
ThreadTeam::~ThreadTeam() = default;

void ThreadTeam::RunTogether(const Job& job) {
  if (helpers_.size() + 1 < size_) StartHelpers();
  {
    const std::lock_guard lock(mutex_);
    job_ = &job;
    open_ = true;
    ++round_;
  }
  jobGiven_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  open_ = false;
  jobDone_.wait(lock, [&] { return helpersBusy_ == 0; });
  job_ = nullptr;
}

void ThreadTeam::StartHelpers() {
  try {
    for (std::size_t member = helpers_.size() + 1; member < size_; ++member) {
      // It waits for the next job, whenever it gets to run: the round it starts in is past.
      helpers_.emplace_back([this, member, past = round_](const std::stop_token& stop) {
        Serve(stop, member, past);
      });
    }
  } catch (...) {
    helpers_.clear();  // a team that could not start whole is not started at all
    throw;
  }
}

void ThreadTeam::Serve(const std::stop_token& stop, std::size_t member, std::uint64_t served) {
  std::unique_lock lock(mutex_);
  while (jobGiven_.wait(lock, stop, [&] { return round_ != served; })) {
    served = round_;
    if (!open_) continue;  // woken too late: the job is done, or about to be
    ++helpersBusy_;
    const Job& job = *job_;
    lock.unlock();
    job(member);
    lock.lock();
    if (--helpersBusy_ == 0) jobDone_.notify_one();
  }
}

#else

ThreadTeam::ThreadTeam(std::size_t /*size*/) : size_(1) {}

ThreadTeam::~ThreadTeam() = default;

void ThreadTeam::RunTogether(const Job& job) {
  job(0);
}

#endif

}  // namespace quillfen
