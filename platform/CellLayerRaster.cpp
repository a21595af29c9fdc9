#include "platform/CellLayerRaster.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/PixelWord.h"

namespace quillfen {
namespace {

// What a cell shows: its squares or the background (Under), a wall, or a frame over them.
enum CellLook : std::uint8_t { Under = 0, Wall = 1, Framed = 2 };

struct CellRowWriter {
  const CellLayer& Layer;
  int Width;
  std::int64_t CellColumns;  // cells that reach the surface in one row
  // Indexed by CellLook: the pixel of the frame rows, of the inner rows' two end columns and
  // of the rest of the inner rows.
  std::uint32_t EdgePixel[3];
  std::uint32_t EndPixel[3];
  std::uint32_t InnerPixel[3];
  std::vector<std::uint8_t> Looks;

  // Looks of the cell rows of one band, from the map where the pass reaches, else Under. A
  // band's values of one column lie side by side in the map, so it is read in bands.
  static constexpr std::int64_t BandRows = 8;
  std::int64_t BandTop = -BandRows;

  const std::uint8_t* LooksOfRow(std::int64_t y) {
    if (y >= BandTop + BandRows) ReadBand(y);
    return Looks.data() + (y - BandTop) * CellColumns;
  }

  void ReadBand(std::int64_t top) {
    BandTop = top;
    std::fill(Looks.begin(), Looks.end(), Under);
    const std::int64_t rows = std::min(BandRows, Layer.LastRow + 1 - top);
    const std::int64_t columns = std::min<std::int64_t>(Layer.LastColumn + 1, CellColumns);
    const std::uint8_t free = Layer.OutlineFreeCells ? Framed : Under;
    for (std::int64_t x = 0; x < columns; ++x) {
      const std::int64_t* cell = Layer.Cells + x * Layer.ColumnStride + top;
      for (std::int64_t row = 0; row < rows; ++row) {
        const std::int64_t value = cell[row];
        Looks[static_cast<std::size_t>(row * CellColumns + x)] = value == 1   ? std::uint8_t{Wall}
                                                                 : value == 0 ? free
                                                                              : std::uint8_t{Under};
      }
    }
  }

  // Cells whose pixels all lie on the surface; `Size` is the cell size when known at compile
  // time (0 otherwise), so the small cells' stores need no loop.
  template <int Size>
  void WriteWholeCells(const std::uint8_t* looks, std::int64_t size, std::uint32_t* edge,
                       std::uint32_t* inner) const {
    const std::int64_t step = Size > 0 ? Size : size;
    const std::int64_t whole = Width / step;
    for (std::int64_t x = 0; x < whole; ++x) {
      const std::uint8_t look = looks[x];
      std::fill_n(edge + x * step, step, EdgePixel[look]);
      if (inner == nullptr) continue;
      std::uint32_t* cell = inner + x * step;
      std::fill_n(cell, step, InnerPixel[look]);
      cell[0] = EndPixel[look];
      cell[step - 1] = EndPixel[look];
    }
  }

  // The cell cut by the surface's right edge, if there is one.
  void WriteCutCell(const std::uint8_t* looks, std::int64_t size, std::uint32_t* edge,
                    std::uint32_t* inner) const {
    const std::int64_t left = Width / size * size;
    if (left >= Width) return;
    const std::uint8_t look = looks[left / size];
    std::fill(edge + left, edge + Width, EdgePixel[look]);
    if (inner == nullptr) return;
    std::fill(inner + left, inner + Width, InnerPixel[look]);
    inner[left] = EndPixel[look];
  }

  // A square shows where its cell shows what lies under it: everywhere on an Under cell, in
  // the inner rows' interior on a framed one.
  void WriteSquare(const std::uint8_t* looks, const CellLayer::Square& square, std::uint32_t pixel,
                   std::int64_t size, std::uint32_t* edge, std::uint32_t* inner) const {
    if (square.X < 0 || square.X >= CellColumns) return;
    const std::uint8_t look = looks[square.X];
    const std::int64_t left = square.X * size;
    const std::int64_t right = std::min<std::int64_t>(left + size, Width);  // exclusive
    if (look == Under) {
      std::fill(edge + left, edge + right, pixel);
      if (inner != nullptr) std::fill(inner + left, inner + right, pixel);
    } else if (look == Framed && inner != nullptr && left + 1 < right) {
      std::fill(inner + left + 1, inner + std::min(left + size - 1, right), pixel);
    }
  }
};

// Whether the start or the target square lies in cell row y, within the layer's columns.
bool SquareOnCellRow(const CellLayer& layer, std::int64_t y, std::int64_t cellColumns) {
  for (const CellLayer::Square& square : layer.Squares) {
    if (square.Y == y && square.X >= 0 && square.X < cellColumns) return true;
  }
  return false;
}

}  // namespace

bool CanComposeCellLayer(const CellLayer& layer) {
  constexpr std::int64_t Limit = std::numeric_limits<int>::max() / 2;
  if (layer.CellSize < 1 || layer.CellSize > Limit) return false;
  for (const CellLayer::Square& square : layer.Squares) {
    const std::int64_t reach = Limit / layer.CellSize;
    if (square.X < -reach || square.X > reach || square.Y < -reach || square.Y > reach) {
      return false;
    }
  }
  return true;
}

void ComposeCellLayer(const CellLayer& layer, std::uint32_t background, std::uint32_t* pixels,
                      int width, int height) {
  if (width <= 0 || height <= 0) return;
  const std::int64_t size = layer.CellSize;
  const std::uint32_t wall = PixelFromColour(layer.WallColour);
  const std::uint32_t grid = PixelFromColour(layer.GridColour);
  const std::int64_t cellColumns = (width - 1) / size + 1;
  CellRowWriter writer{
      layer,
      width,
      cellColumns,
      {background, wall, grid},
      {background, wall, grid},
      {background, wall, background},
      std::vector<std::uint8_t>(static_cast<std::size_t>(cellColumns * CellRowWriter::BandRows))};
  const std::uint32_t squarePixels[2] = {PixelFromColour(layer.Squares[0].Fill),
                                         PixelFromColour(layer.Squares[1].Fill)};
  const std::int64_t cellRows = (height - 1) / size + 1;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  auto squareOn = [&](std::int64_t y) { return SquareOnCellRow(layer, y, cellColumns); };
  const auto columns = static_cast<std::size_t>(cellColumns);
  std::vector<std::uint8_t> previousLooks(columns);
  for (std::int64_t y = 0; y < cellRows; ++y) {
    const std::int64_t top = y * size;
    const std::int64_t bottom = std::min<std::int64_t>(top + size, height);  // exclusive
    std::uint32_t* edge = pixels + top * width;
    std::uint32_t* inner = size > 2 && top + 1 < bottom ? edge + width : nullptr;
    const std::uint8_t* looks = writer.LooksOfRow(y);
    // Most cell rows of a map look like the one above them: copied whole, they cost one
    // copy per pixel row.
    const bool likeAbove = y > 0 && !squareOn(y) && !squareOn(y - 1) &&
                           std::memcmp(looks, previousLooks.data(), columns) == 0;
    std::memcpy(previousLooks.data(), looks, columns);
    if (likeAbove) {
      std::memcpy(edge, edge - size * width, rowBytes * static_cast<std::size_t>(bottom - top));
      continue;
    }
    if (size == 4) {
      writer.WriteWholeCells<4>(looks, size, edge, inner);
    } else if (size == 8) {
      writer.WriteWholeCells<8>(looks, size, edge, inner);
    } else {
      writer.WriteWholeCells<0>(looks, size, edge, inner);
    }
    writer.WriteCutCell(looks, size, edge, inner);
    for (int square = 0; square < 2; ++square) {
      if (layer.Squares[square].Y == y) {
        writer.WriteSquare(looks, layer.Squares[square], squarePixels[square], size, edge, inner);
      }
    }
    // The rows between repeat the inner row; the cell's last row is a frame row again.
    for (std::int64_t row = top + 2; row < bottom; ++row) {
      const std::uint32_t* source = row == top + size - 1 ? edge : inner;
      std::memcpy(pixels + row * width, source, rowBytes);
    }
    if (size == 2 && top + 1 < bottom) std::memcpy(edge + width, edge, rowBytes);
  }
}

DrawingMode ModeAfterCellLayer(const CellLayer& layer) {
  for (std::int64_t x = layer.LastColumn; x >= 0; --x) {
    const std::int64_t* column = layer.Cells + x * layer.ColumnStride;
    for (std::int64_t y = layer.LastRow; y >= 0; --y) {
      if (column[y] == 0) return DrawingModeOutlined;
      if (column[y] == 1) return DrawingModeFilled;
    }
  }
  return DrawingModeFilled;
}

}  // namespace quillfen
