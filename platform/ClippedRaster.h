#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/CellLink.h"
#include "platform/NeighbourLink.h"

namespace quillfen {

// Pixel operations on a row-major buffer of 32-bit pixels that touch only one window of its
// rows and never a column outside it. Everything outside the window is dropped, so a picture
// drawn band by band comes out exactly as one drawn at once.
class ClippedRaster {
 public:
  ClippedRaster(std::uint32_t* pixels, int width, int firstRow, int lastRow)
      : pixels_(pixels), width_(width), firstRow_(firstRow), lastRow_(lastRow) {}

  int Width() const { return width_; }
  int FirstRow() const { return firstRow_; }
  int LastRow() const { return lastRow_; }
  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= 0 && x < width_ && y >= firstRow_ && y <= lastRow_;
  }
  // Row y of the buffer; y must lie in the window.
  std::uint32_t* Row(std::int64_t y) { return pixels_ + y * width_; }

  void SetPixel(std::int64_t x, std::int64_t y, std::uint32_t pixel) {
    if (Contains(x, y)) Row(y)[x] = pixel;
  }
  // The rectangle with these inclusive corners, filled.
  void FillBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               std::uint32_t pixel);
  // The one-pixel frame of that rectangle; its interior is untouched.
  void FrameBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                std::uint32_t pixel);
  // Both ends set, and between them one pixel for each step along the longer axis, rounded
  // from the exact line.
  void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
            std::uint32_t pixel);
  // Line from each link's first cell centre to its second's at `cellSize`, in order.
  void CellLinks(std::span<const CellLink> links, std::int64_t cellSize, std::uint32_t pixel);
  // Line between the link's cell centres.
  void LinkLine(const CellLink& link, std::int64_t cellSize, std::uint32_t pixel);
  // The whole window, for StoreNeighbourLink.
  LinkWindow Window() const {
    return {pixels_, width_, static_cast<std::uint32_t>(firstRow_),
            static_cast<std::uint32_t>(lastRow_ - firstRow_ + 1)};
  }

 private:
  void FillSpan(std::int64_t y, std::int64_t xFrom, std::int64_t xTo, std::uint32_t pixel);
  void FillColumn(std::int64_t x, std::int64_t yFrom, std::int64_t yTo, std::uint32_t pixel);
  template <int Size>
  void NeighbourLinks(std::span<const CellLink> links, std::int64_t cellSize, std::uint32_t pixel);
  void LineInside(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  std::uint32_t pixel);

  std::uint32_t* pixels_;
  int width_;
  int firstRow_;
  int lastRow_;
};

}  // namespace quillfen
