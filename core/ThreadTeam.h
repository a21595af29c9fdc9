#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include <version>
#if defined(__cpp_lib_jthread)
#include <stop_token>
#endif

namespace quillfen {

// A fixed number of threads that run one job together, again and again: the caller's own
// thread and helpers that start with the first job and wait for the next one until the team
// is destroyed, so that a job pays for no thread's start or end. A helper that the machine
// does not get round to running while the caller works is not waited for: on a busy machine
// the job is done by whoever could join in. Where the C++ library has no std::jthread (the web
// build's, on a page without threads) the team is the caller alone.
class ThreadTeam {
 public:
  using Job = std::function<void(std::size_t member)>;

  explicit ThreadTeam(std::size_t size);
  ~ThreadTeam();
  ThreadTeam(const ThreadTeam&) = delete;
  ThreadTeam& operator=(const ThreadTeam&) = delete;

  std::size_t Size() const { return size_; }

  // Calls `job` as member 0 on the calling thread and as members 1 to Size() - 1 on those
  // helpers that get to it before member 0 is done, each at most once, and returns when every
  // call has returned. So the job must hand its work out as it goes, to whichever members
  // come: member 0 alone must be able to do it all. The job must not throw. One job at a
  // time.
  void RunTogether(const Job& job);

 private:
  std::size_t size_;
#if defined(__cpp_lib_jthread)
  void StartHelpers();
  void Serve(const std::stop_token& stop, std::size_t member, std::uint64_t served);

  std::mutex mutex_;
  std::condition_variable_any jobGiven_;
  std::condition_variable jobDone_;
  const Job* job_ = nullptr;
  std::uint64_t round_ = 0;            // how many jobs were given
  bool open_ = false;                  // while helpers may join the current job
  std::size_t helpersBusy_ = 0;        // helpers that joined it and are still in it
  std::vector<std::jthread> helpers_;  // last, so they are stopped and joined first
#endif
};

}  // namespace quillfen
