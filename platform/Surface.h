#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/CellLayer.h"
#include "platform/CellLink.h"
#include "platform/CellLinkWriter.h"
#include "platform/Colour.h"

namespace quillfen {

enum DrawingMode : int { DrawingModeFilled = 0, DrawingModeOutlined = 4 };

// The back-buffered drawing surface the scene is drawn on. Pixels that an operation would set
// outside the surface are dropped silently. Every drawing operation acts only while drawing
// is open after a successful BeginDrawing.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Sets every pixel of the back buffer; used while drawing is closed.
  virtual void ClearSurface(Colour colour) = 0;
  // Opens drawing; the drawing mode starts as filled.
  virtual bool BeginDrawing() = 0;
  virtual void SetDrawingMode(DrawingMode mode) = 0;
  // Filled: the whole rectangle; outlined: its one-pixel frame only.
  virtual void DrawBox(int x, int y, int width, int height, Colour colour) = 0;
  // A solid one-pixel line with both end points set.
  virtual void DrawLine(int x1, int y1, int x2, int y2, Colour colour) = 0;
  // One line of Windows-1252 text with its top-left corner at (x, y); its whole box is filled
  // black first. An empty text draws nothing.
  virtual void DrawTextAt(int x, int y, std::string_view text, Colour colour) = 0;
  virtual void EndDrawing() = 0;
  // Shows the back buffer after the next vertical retrace; the back buffer is kept.
  virtual void PresentSurface() = 0;

  // Batches of the calls above, for surfaces that can draw them faster together. Each leaves
  // exactly the pixels and the drawing mode of the calls it stands for, which is what these
  // defaults make: SetDrawingMode(DrawingModeFilled), the two squares as boxes and the pass
  // with a mode and a box per cell as described at CellLayer; one DrawLine per link, from its
  // first cell's centre to its second's at `cellSize`.
  virtual void DrawCellLayer(const CellLayer& layer);
  virtual void DrawCellLinks(std::span<const CellLink> links, std::int64_t cellSize, Colour colour);
  // Where the surface can take links one at a time as its caller walks them, a writer that
  // draws them as DrawCellLinks would, valid until the next call of the surface; none
  // otherwise, as by default (then DrawCellLinks). Saves a full scene the copy of its links.
  virtual std::optional<CellLinkWriter> CellLinks(std::int64_t cellSize, Colour colour);
};

}  // namespace quillfen
