// A failure is only useful if its printed list is short and plays again as printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/robustness/driver/RandomActions.h"
#include "tests/robustness/driver/Session.h"

namespace quillfen {
namespace {

constexpr std::int64_t HoldW = HeldKeyBit(KeyW);

// Stands in for a program fault: a fill, then W held, then a frame breaks rule "planted"; the
// same without any pointer move breaks another rule, which the shrink must not slip into.
std::optional<SessionFailure> PlantedFault(std::span<const UserAction> actions) {
  bool filled = false;
  bool holdingW = false;
  bool pointerMoved = false;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const UserAction& action = actions[i];
    pointerMoved = pointerMoved || action.What == UserAction::Kind::MovePointer;
    filled = filled || action == UserAction::Control(11);
    if (filled && action.What == UserAction::Kind::HoldKeys) holdingW = (action.Value & HoldW) != 0;
    if (holdingW && action.What == UserAction::Kind::RunFrames) {
      return SessionFailure{i, 0, {pointerMoved ? "planted" : "other", ""}};
    }
  }
  return std::nullopt;
}

TEST(ShrinkFailingSession, KeepsOnlyTheActionsTheFaultNeeds) {
  std::vector<UserAction> actions = RandomUserSession(3, 7, 120);
  std::erase_if(actions, [](const UserAction& action) {
    return action.What == UserAction::Kind::HoldKeys || action == UserAction::Control(11);
  });
  actions.insert(actions.begin() + 40, UserAction::Control(11));
  actions.insert(actions.begin() + 70, UserAction::Keys(HoldW | 1));
  const std::optional<SessionFailure> failure = PlantedFault(actions);
  ASSERT_TRUE(failure);
  ASSERT_EQ(failure->What.Rule, "planted");

  const std::vector<UserAction> shrunk = ShrinkFailingSession(actions, *failure, PlantedFault);
  ASSERT_EQ(shrunk.size(), 4u) << Describe(shrunk);
  EXPECT_EQ(
      std::count_if(shrunk.begin(), shrunk.end(),
                    [](const UserAction& a) { return a.What == UserAction::Kind::MovePointer; }),
      1);
  EXPECT_EQ(shrunk.front(), UserAction::Control(11)) << Describe(shrunk);
  EXPECT_NE(std::find(shrunk.begin(), shrunk.end(), UserAction::Keys(HoldW | 1)), shrunk.end());
  EXPECT_EQ(shrunk.back(), UserAction::Frames(1));
  EXPECT_EQ(PlantedFault(shrunk)->What.Rule, "planted");
}

TEST(SessionCoding, PrintedReproducerDecodesToTheShrunkList) {
  const std::vector<UserAction> shrunk = {UserAction::Pointer(-1, 767), UserAction::Control(999),
                                          UserAction::Choose(9, 3),     UserAction::TrackBar(15),
                                          UserAction::Keys(0xFF),       UserAction::Frames(8)};
  const std::string text =
      DescribeFailure(0xFEEDFACECAFEBEEFull, {5, 9, {"rule", "detail"}}, shrunk);
  const std::string marker = "as a frame-fuzzer input: ";
  const std::size_t hex = text.find(marker);
  ASSERT_NE(hex, std::string::npos) << text;
  const std::size_t from = hex + marker.size();
  const SessionScript decoded =
      DecodeSession(BytesOfHex(text.substr(from, text.find(')', from) - from)));
  EXPECT_EQ(decoded.Seed, 0xFEEDFACECAFEBEEFull);
  EXPECT_EQ(decoded.Actions, shrunk);
}

TEST(SessionCoding, AnyBytesDecodeToAListThatEncodesBackToItself) {
  std::mt19937_64 engine(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> bytes(engine() % 200);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine());
    const SessionScript session = DecodeSession(bytes);
    const SessionScript again = DecodeSession(EncodeSession(session));
    ASSERT_EQ(again.Seed, session.Seed);
    ASSERT_EQ(again.Actions, session.Actions) << "from " << HexText(bytes);
  }
  const std::vector<UserAction> generated = RandomUserSession(5, 0, 2000);
  EXPECT_EQ(DecodeSession(EncodeSession({42, generated})).Actions, generated);
}

}  // namespace
}  // namespace quillfen
