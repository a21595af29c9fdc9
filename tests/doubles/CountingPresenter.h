#pragma once

#include <cstdint>

#include "platform/Presenter.h"

namespace quillfen {

// A presenter that shows nothing and remembers the last buffer it was given.
class CountingPresenter final : public Presenter {
 public:
  void Present(const std::uint32_t* pixels, int width, int height, RowSpan changedRows) override {
    ++presents_;
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    rows_ = changedRows;
  }

  int Presents() const { return presents_; }
  const std::uint32_t* LastPixels() const { return pixels_; }
  int LastWidth() const { return width_; }
  int LastHeight() const { return height_; }
  RowSpan LastChangedRows() const { return rows_; }

 private:
  int presents_ = 0;
  const std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  RowSpan rows_;
};

}  // namespace quillfen
