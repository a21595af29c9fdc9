#include "render/DecimalText.h"

#include <gtest/gtest.h>

#include <limits>

#include "render/StatisticsLine.h"

namespace quillfen {
namespace {

TEST(DecimalText, HasASignOnlyWhenNegativeAndNoPadding) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {1000, "1000"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(DecimalText(value), text);
}

TEST(StatisticsText, JoinsBothCountersInWindows1252) {
  AppState state;
  state.NodeCount = 1234;
  state.PathLength = 56;
  EXPECT_EQ(StatisticsText(state), "Knoten: 1234   Pfadl\xE4nge: 56");
}

}  // namespace
}  // namespace quillfen
