#pragma once

#include <cstdint>

#include "platform/CellLayer.h"
#include "platform/Surface.h"

namespace quillfen {

// Draws a cell layer over a buffer of one colour, `background`, without filling it first:
// every row of the buffer is composed once from the background, the squares and the cells,
// which leaves exactly the pixels of filling it and then drawing the layer box by box.
// Needs CellSize >= 1 and squares whose pixel corners fit in an int.
void ComposeCellLayer(const CellLayer& layer, std::uint32_t background, std::uint32_t* pixels,
                      int width, int height);

// The drawing mode that drawing the layer box by box leaves behind: that of the last cell of
// the pass with value 0 or 1, or filled when there is none.
DrawingMode ModeAfterCellLayer(const CellLayer& layer);

// Whether ComposeCellLayer can stand for this layer.
bool CanComposeCellLayer(const CellLayer& layer);

}  // namespace quillfen
