// Every input kept in the frame fuzzer's corpus plays clean in this build too, so an input
// that once broke the program stays a regression case without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/robustness/driver/FuzzInput.h"
#include "tests/robustness/driver/Session.h"

namespace quillfen {
namespace {

TEST(FrameFuzzerCorpus, EveryInputPlaysClean) {
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUILLFEN_FRAME_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    const SessionScript session = FrameFuzzSession(bytes);
    const std::optional<SessionFailure> failure = RunSession(session.Actions, session.Seed);
    EXPECT_FALSE(failure) << entry.path().filename() << ": [" << failure->What.Rule << "] "
                          << failure->What.Detail;
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "no corpus at " << QUILLFEN_FRAME_CORPUS;
}

}  // namespace
}  // namespace quillfen
