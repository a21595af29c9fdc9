#include "platform/SystemRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quillfen {
namespace {

TEST(SystemRandom, DrawsCoverZeroToNInclusiveAndNothingElse) {
  SystemRandom random;
  std::array<int, 101> seen{};
  // 5000 draws miss one given value with probability about e^-49.
  for (int i = 0; i < 5000; ++i) {
    const std::int64_t value = random.RandomInt(100);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 100);
    ++seen[static_cast<std::size_t>(value)];
  }
  for (std::size_t value = 0; value < seen.size(); ++value) {
    EXPECT_GT(seen[value], 0) << value;
  }
  EXPECT_EQ(random.RandomInt(0), 0);
}

TEST(SystemRandom, TwoGeneratorsAreSeededApart) {
  SystemRandom first;
  SystemRandom second;
  std::vector<std::int64_t> a, b;
  for (int i = 0; i < 32; ++i) {
    a.push_back(first.RandomInt(1'000'000));
    b.push_back(second.RandomInt(1'000'000));
  }
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace quillfen
