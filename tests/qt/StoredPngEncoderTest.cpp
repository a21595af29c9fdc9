#include "platform/StoredPngEncoder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <vector>

namespace quillfen {
namespace {

// Decoded by the toolkit's own reader: every pixel as given, in pictures that need one stored
// block and several (a block holds at most 65535 bytes).
TEST(StoredPngEncoder, WritesPicturesAnyReaderGivesBackPixelForPixel) {
  std::mt19937 random(7);
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{13, 7}, std::pair{801, 768}}) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (std::uint32_t& pixel : pixels) pixel = 0xFF000000U | (random() & 0xFFFFFFU);
    std::string png;
    std::string error;
    ASSERT_TRUE(StoredPngEncoder().EncodePng(pixels.data(), width, height, png, error)) << error;
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                          static_cast<int>(png.size()), "PNG");
    ASSERT_FALSE(image.isNull()) << width << " x " << height;
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        differing += image.pixel(x, y) != pixels[static_cast<std::size_t>(y * width + x)];
      }
    }
    EXPECT_EQ(differing, 0) << width << " x " << height;
  }
}

TEST(StoredPngEncoder, RefusesAnEmptyPicture) {
  std::string png;
  std::string error;
  EXPECT_FALSE(StoredPngEncoder().EncodePng(nullptr, 0, 5, png, error));
  EXPECT_EQ(error, "cannot encode an empty picture");
}

}  // namespace
}  // namespace quillfen
