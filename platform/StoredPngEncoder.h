#pragma once

#include "platform/PngEncoder.h"

namespace quillfen {

// PNG files without compression (deflate's stored blocks): larger than a toolkit's, but the
// same pixels, for a build that has no toolkit to encode them (the web edition).
class StoredPngEncoder final : public PngEncoder {
 public:
  bool EncodePng(const std::uint32_t* pixels, int width, int height, std::string& png,
                 std::string& error) const override;
};

}  // namespace quillfen
