// libFuzzer target: the input's bytes are a user session (the fill's seed, then actions)
// played into the real program through the headless frame driver. A broken invariant prints
// the failure with a shrunk reproducer and aborts, so the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "tests/robustness/driver/FuzzInput.h"
#include "tests/robustness/driver/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillfen;
  const SessionScript session = FrameFuzzSession({data, size});
  const std::optional<SessionFailure> failure = RunSession(session.Actions, session.Seed);
  if (!failure) return 0;
  const std::vector<UserAction> shrunk = ShrinkFailingSession(
      session.Actions, *failure,
      [&session](std::span<const UserAction> candidate) {
        return RunSession(candidate, session.Seed);
      },
      200);
  std::fprintf(stderr, "frame fuzzer: %s\n",
               DescribeFailure(session.Seed, *failure, shrunk).c_str());
  std::abort();
}
