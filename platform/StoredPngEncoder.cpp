#include "platform/StoredPngEncoder.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillfen {
namespace {

constexpr std::size_t MostStoredBlock = 65535;

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFU;
}

std::uint32_t Adler32(std::string_view bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : bytes) {
    a = (a + static_cast<unsigned char>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& png, std::string_view type, std::string_view data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  std::string typed(type);
  typed += data;
  png += typed;
  PutBigEndian(png, Crc32(typed));
}

// The rows with their filter byte (none), RGB.
std::string RawRows(const std::uint32_t* pixels, int width, int height) {
  std::string raw;
  raw.reserve(static_cast<std::size_t>(height) * (1 + static_cast<std::size_t>(width) * 3));
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) {
      const std::uint32_t word =
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)];
      raw += static_cast<char>((word >> 16) & 0xFF);
      raw += static_cast<char>((word >> 8) & 0xFF);
      raw += static_cast<char>(word & 0xFF);
    }
  }
  return raw;
}

std::string StoredZlib(std::string_view raw) {
  std::string zlib = "\x78\x01";
  for (std::size_t at = 0; at == 0 || at < raw.size(); at += MostStoredBlock) {
    const std::size_t length = std::min(MostStoredBlock, raw.size() - at);
    const bool last = at + length >= raw.size();
    zlib += static_cast<char>(last ? 1 : 0);
    zlib += static_cast<char>(length & 0xFF);
    zlib += static_cast<char>(length >> 8);
    zlib += static_cast<char>(~length & 0xFF);
    zlib += static_cast<char>((~length >> 8) & 0xFF);
    zlib.append(raw.substr(at, length));
  }
  PutBigEndian(zlib, Adler32(raw));
  return zlib;
}

}  // namespace

bool StoredPngEncoder::EncodePng(const std::uint32_t* pixels, int width, int height,
                                 std::string& png, std::string& error) const {
  if (width <= 0 || height <= 0) {
    error = "cannot encode an empty picture";
    return false;
  }
  png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string_view("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(RawRows(pixels, width, height)));
  PutChunk(png, "IEND", "");
  return true;
}

}  // namespace quillfen
