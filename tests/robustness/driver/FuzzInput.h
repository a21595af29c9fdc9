#pragma once

#include <cstdint>
#include <span>

#include "tests/robustness/driver/UserAction.h"

namespace quillfen {

// Frames one fuzzing input may run. Enough for a fill, an edit and a change of cell size to
// meet, few enough that an input with every key held at cell size 4 stays quick.
inline constexpr std::int64_t FuzzInputFrames = 48;

// The session an input of the frame fuzzer plays: its decoded actions up to the frame limit.
SessionScript FrameFuzzSession(std::span<const std::uint8_t> bytes);

}  // namespace quillfen
