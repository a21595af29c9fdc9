#pragma once

#include "platform/Colour.h"

namespace quillfen {

inline constexpr Colour StartColour = RgbColour(0, 255, 0);
inline constexpr Colour TargetColour = RgbColour(255, 0, 0);
inline constexpr Colour WallColour = RgbColour(96, 96, 96);
inline constexpr Colour GridColour = RgbColour(96, 96, 96);
inline constexpr Colour OpenLinkColour = RgbColour(128, 0, 0);
inline constexpr Colour ClosedLinkColour = RgbColour(0, 0, 128);
inline constexpr Colour FValueColour = RgbColour(128, 0, 128);
inline constexpr Colour GValueColour = RgbColour(0, 128, 128);
inline constexpr Colour HValueColour = RgbColour(128, 128, 0);
inline constexpr Colour StepsValueColour = RgbColour(128, 128, 0);  // G / 10
inline constexpr Colour PathColour = RgbColour(0, 255, 0);
inline constexpr Colour StatisticsColour = RgbColour(255, 255, 255);
inline constexpr Colour BackgroundColour = RgbColour(0, 0, 0);

}  // namespace quillfen
