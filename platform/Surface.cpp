#include "platform/Surface.h"

namespace quillfen {

void Surface::DrawCellLayer(const CellLayer& layer) {
  const int size = static_cast<int>(layer.CellSize);
  auto drawCell = [&](std::int64_t x, std::int64_t y, Colour colour) {
    DrawBox(static_cast<int>(x * layer.CellSize), static_cast<int>(y * layer.CellSize), size, size,
            colour);
  };
  SetDrawingMode(DrawingModeFilled);
  for (const CellLayer::Square& square : layer.Squares) drawCell(square.X, square.Y, square.Fill);
  for (std::int64_t x = 0; x <= layer.LastColumn; ++x) {
    const std::int64_t* column = layer.Cells + x * layer.ColumnStride;
    for (std::int64_t y = 0; y <= layer.LastRow; ++y) {
      if (column[y] == 0) {
        SetDrawingMode(DrawingModeOutlined);
        if (layer.OutlineFreeCells) drawCell(x, y, layer.GridColour);
      } else if (column[y] == 1) {
        SetDrawingMode(DrawingModeFilled);
        drawCell(x, y, layer.WallColour);
      }
    }
  }
}

void Surface::DrawCellLinks(std::span<const CellLink> links, std::int64_t cellSize, Colour colour) {
  for (const CellLink& link : links) {
    DrawLine(CellCentreCoordinate(link.X, cellSize), CellCentreCoordinate(link.Y, cellSize),
             CellCentreCoordinate(link.ToX, cellSize), CellCentreCoordinate(link.ToY, cellSize),
             colour);
  }
}

std::optional<CellLinkWriter> Surface::CellLinks(std::int64_t, Colour) {
  return std::nullopt;
}

}  // namespace quillfen
