#pragma once

#include <cstdint>

#include "platform/CellLink.h"
#include "platform/ClippedRaster.h"
#include "platform/NeighbourLink.h"

namespace quillfen {

// Draws links of one colour one at a time straight into a raster, as a caller walks its
// lists: the links between neighbouring cells inline, every other one as the raster's line.
// It leaves exactly the pixels of DrawCellLinks with the same links, in any order, since
// they share one colour. Valid while its surface does nothing else.
class CellLinkWriter {
 public:
  CellLinkWriter(ClippedRaster& raster, std::int64_t cellSize, std::uint32_t pixel)
      : raster_(&raster),
        window_(raster.Window()),
        cellSize_(cellSize),
        neighbourSize_(cellSize >= 1 && cellSize < raster.Width() ? cellSize : 0),
        pixel_(pixel) {}

  [[gnu::always_inline]] void Add(const CellLink& link) {
    if (neighbourSize_ == 4) {
      if (StoreNeighbourLink<4>(link, 4, window_, pixel_)) return;
    } else if (neighbourSize_ > 0) {
      if (StoreNeighbourLink<0>(link, static_cast<std::uint32_t>(neighbourSize_), window_,
                                pixel_)) {
        return;
      }
    }
    raster_->LinkLine(link, cellSize_, pixel_);
  }

 private:
  ClippedRaster* raster_;
  LinkWindow window_;
  std::int64_t cellSize_;
  std::int64_t neighbourSize_;  // the cell size where neighbours' links are stored inline, or 0
  std::uint32_t pixel_;
};

}  // namespace quillfen
