#include "platform/ClippedRaster.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/NeighbourLink.h"

namespace quillfen {
namespace {

// A level, upright or 45-degree line, the kind of every link between neighbouring cells:
// `extent` + 1 pixels from `first` on, each `step` from the one before. The caller has made
// sure that all of them lie in the buffer. Inline, so that a length known at compile time
// makes it a row of stores.
[[gnu::always_inline]] inline void FixedStepLine(std::uint32_t* first, std::ptrdiff_t step,
                                                 std::int64_t extent, std::uint32_t pixel) {
  for (std::int64_t i = 0; i <= extent; ++i) first[i * step] = pixel;
}

// Walks a line along its major axis, which has `extent` + 1 pixels; the minor offset at step
// i is (2 i minorExtent + extent) / (2 extent). Only the steps whose major coordinate lies in
// [majorLow, majorHigh] are visited, so a line far larger than the surface costs no more than
// one across it. `plot(major, minor)` receives every visited pixel.
template <typename Plot>
void WalkLine(std::int64_t major, std::int64_t minor, std::int64_t extent, int majorStep,
              std::int64_t minorExtent, int minorStep, std::int64_t majorLow,
              std::int64_t majorHigh, Plot plot) {
  std::int64_t first = 0;
  std::int64_t last = extent;
  if (majorStep > 0) {
    first = std::max(first, majorLow - major);
    last = std::min(last, majorHigh - major);
  } else {
    first = std::max(first, major - majorHigh);
    last = std::min(last, major - majorLow);
  }
  if (first > last) return;
  if (extent == 0) {
    plot(major, minor);
    return;
  }
  const std::int64_t denominator = 2 * extent;
  std::int64_t minorOffset = 0;
  std::int64_t remainder = extent;
  if (first > 0) {
    // Coordinates are 32-bit, so this numerator can exceed 64 bits; later steps cannot.
    const __int128 numerator = static_cast<__int128>(2 * first) * minorExtent + extent;
    minorOffset = static_cast<std::int64_t>(numerator / denominator);
    remainder = static_cast<std::int64_t>(numerator % denominator);
  }
  for (std::int64_t step = first; step <= last; ++step) {
    plot(major + majorStep * step, minor + minorStep * minorOffset);
    remainder += 2 * minorExtent;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++minorOffset;
    }
  }
}

}  // namespace

void ClippedRaster::FillBox(std::int64_t left, std::int64_t top, std::int64_t right,
                            std::int64_t bottom, std::uint32_t pixel) {
  const std::int64_t from = std::max<std::int64_t>(top, firstRow_);
  const std::int64_t to = std::min<std::int64_t>(bottom, lastRow_);
  for (std::int64_t row = from; row <= to; ++row) FillSpan(row, left, right, pixel);
}

void ClippedRaster::FrameBox(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom, std::uint32_t pixel) {
  if (left > right || top > bottom) return;
  if (left >= 0 && right < width_ && top >= firstRow_ && bottom <= lastRow_) {
    std::uint32_t* topRow = Row(top) + left;
    std::uint32_t* bottomRow = Row(bottom) + left;
    for (std::int64_t column = 0; column <= right - left; ++column) {
      topRow[column] = pixel;
      bottomRow[column] = pixel;
    }
    for (std::uint32_t* row = topRow + width_; row < bottomRow; row += width_) {
      row[0] = pixel;
      row[right - left] = pixel;
    }
    return;
  }
  FillSpan(top, left, right, pixel);
  FillSpan(bottom, left, right, pixel);
  FillColumn(left, top, bottom, pixel);
  FillColumn(right, top, bottom, pixel);
}

void ClippedRaster::Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                         std::uint32_t pixel) {
  if (Contains(x1, y1) && Contains(x2, y2)) {
    LineInside(x1, y1, x2, y2, pixel);
    return;
  }
  // A line keeps within the box of its ends: one with both ends beyond the same edge of the
  // window has no pixel in it, as the links of the cells past the surface's right edge.
  if ((x1 < 0 && x2 < 0) || (x1 >= width_ && x2 >= width_) || (y1 < firstRow_ && y2 < firstRow_) ||
      (y1 > lastRow_ && y2 > lastRow_)) {
    return;
  }
  const std::int64_t dx = x2 - x1;
  const std::int64_t dy = y2 - y1;
  const int stepX = dx < 0 ? -1 : 1;
  const int stepY = dy < 0 ? -1 : 1;
  if (std::llabs(dx) >= std::llabs(dy)) {
    WalkLine(x1, y1, std::llabs(dx), stepX, std::llabs(dy), stepY, 0, width_ - 1,
             [&](std::int64_t x, std::int64_t y) { SetPixel(x, y, pixel); });
  } else {
    WalkLine(y1, x1, std::llabs(dy), stepY, std::llabs(dx), stepX, firstRow_, lastRow_,
             [&](std::int64_t y, std::int64_t x) { SetPixel(x, y, pixel); });
  }
}

void ClippedRaster::CellLinks(std::span<const CellLink> links, std::int64_t cellSize,
                              std::uint32_t pixel) {
  if (cellSize == 4) {
    NeighbourLinks<4>(links, cellSize, pixel);
  } else if (cellSize >= 1 && cellSize < width_) {
    NeighbourLinks<0>(links, cellSize, pixel);
  } else {
    for (const CellLink& link : links) LinkLine(link, cellSize, pixel);
  }
}

void ClippedRaster::LinkLine(const CellLink& link, std::int64_t cellSize, std::uint32_t pixel) {
  Line(CellCentreCoordinate(link.X, cellSize), CellCentreCoordinate(link.Y, cellSize),
       CellCentreCoordinate(link.ToX, cellSize), CellCentreCoordinate(link.ToY, cellSize), pixel);
}

namespace {

// The links that StoreNeighbourLink can store are stored; every other link is left to the
// caller: its number goes into `others` and the count of them is returned.
template <int Size>
std::size_t FixedStepLinks(std::span<const CellLink> links, std::int64_t cellSize,
                           const LinkWindow& window, std::uint32_t pixel, std::uint16_t* others) {
  const auto size = static_cast<std::uint32_t>(cellSize);
  std::size_t count = 0;
  for (std::size_t index = 0; index < links.size(); ++index) {
    if (!StoreNeighbourLink<Size>(links[index], size, window, pixel)) {
      others[count++] = static_cast<std::uint16_t>(index);
    }
  }
  return count;
}

}  // namespace

// All links of one call share one colour, so the order in which their pixels are set does not
// change the picture: the fixed-step ones go first, a few hundred at a time, and the others
// after them, so that the fast loop makes no calls.
template <int Size>
void ClippedRaster::NeighbourLinks(std::span<const CellLink> links, std::int64_t cellSize,
                                   std::uint32_t pixel) {
  const LinkWindow window = Window();
  constexpr std::size_t Chunk = 256;
  std::array<std::uint16_t, Chunk> others;
  for (std::size_t first = 0; first < links.size(); first += Chunk) {
    const std::span<const CellLink> chunk =
        links.subspan(first, std::min(Chunk, links.size() - first));
    const std::size_t count = FixedStepLinks<Size>(chunk, cellSize, window, pixel, others.data());
    for (std::size_t other = 0; other < count; ++other) {
      LinkLine(chunk[others[other]], cellSize, pixel);
    }
  }
}

// The same pixels as WalkLine from step 0, without a bounds test per pixel: the window is
// convex, so a line whose ends lie in it lies in it. Most lines of a scene are of this kind.
void ClippedRaster::LineInside(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                               std::uint32_t pixel) {
  const std::int64_t columns = std::llabs(x2 - x1);
  const std::int64_t rows = std::llabs(y2 - y1);
  const std::ptrdiff_t columnStep = x2 < x1 ? -1 : 1;
  const std::ptrdiff_t rowStep = y2 < y1 ? -width_ : width_;
  const bool alongRows = columns >= rows;
  const std::int64_t extent = alongRows ? columns : rows;
  const std::int64_t minorExtent = alongRows ? rows : columns;
  const std::ptrdiff_t majorStep = alongRows ? columnStep : rowStep;
  const std::ptrdiff_t minorStep = alongRows ? rowStep : columnStep;
  std::uint32_t* target = Row(y1) + x1;
  if (minorExtent == 0 || minorExtent == extent) {
    // Level, upright or at 45 degrees, as links between neighbouring cells are: one fixed step.
    FixedStepLine(target, majorStep + (minorExtent == 0 ? 0 : minorStep), extent, pixel);
    return;
  }
  std::int64_t remainder = extent;
  for (std::int64_t step = 0;; ++step) {
    *target = pixel;
    if (step == extent) break;
    target += majorStep;
    remainder += 2 * minorExtent;
    if (remainder >= 2 * extent) {
      remainder -= 2 * extent;
      target += minorStep;
    }
  }
}

void ClippedRaster::FillSpan(std::int64_t y, std::int64_t xFrom, std::int64_t xTo,
                             std::uint32_t pixel) {
  if (y < firstRow_ || y > lastRow_) return;
  xFrom = std::max<std::int64_t>(xFrom, 0);
  xTo = std::min<std::int64_t>(xTo, width_ - 1);
  std::uint32_t* row = Row(y);
  for (std::int64_t x = xFrom; x <= xTo; ++x) row[x] = pixel;
}

void ClippedRaster::FillColumn(std::int64_t x, std::int64_t yFrom, std::int64_t yTo,
                               std::uint32_t pixel) {
  if (x < 0 || x >= width_) return;
  yFrom = std::max<std::int64_t>(yFrom, firstRow_);
  yTo = std::min<std::int64_t>(yTo, lastRow_);
  for (std::int64_t y = yFrom; y <= yTo; ++y) Row(y)[x] = pixel;
}

}  // namespace quillfen
