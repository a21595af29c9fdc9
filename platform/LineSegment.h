#pragma once

namespace quillfen {

// A line between two pixels, both ends included.
struct LineSegment {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
};

}  // namespace quillfen
