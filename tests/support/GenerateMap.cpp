// quillfen_generate_map KIND WIDTH HEIGHT SEED LINES PATH: writes the generated map to PATH
// in the octile format and LINES scenarios over it to PATH.scen.

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tests/support/GeneratedMaps.h"

namespace {

bool ReadNumber(std::string_view text, std::int64_t& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc{} && end == text.data() + text.size() && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillfen;
  constexpr const char* Usage =
      "usage: quillfen_generate_map empty|walls10|walls30|maze|rooms WIDTH HEIGHT SEED LINES "
      "PATH\n";
  if (argc != 7) {
    std::cerr << Usage;
    return 2;
  }
  MapKind kind = MapKind::Empty;
  bool known = false;
  for (const MapKind each :
       {MapKind::Empty, MapKind::Walls10, MapKind::Walls30, MapKind::Maze, MapKind::Rooms}) {
    if (NameOf(each) == argv[1]) kind = each, known = true;
  }
  std::int64_t width = 0, height = 0, seed = 0, lines = 0;
  if (!known || !ReadNumber(argv[2], width) || !ReadNumber(argv[3], height) ||
      !ReadNumber(argv[4], seed) || !ReadNumber(argv[5], lines)) {
    std::cerr << Usage;
    return 2;
  }
  const std::filesystem::path path = argv[6];
  const GeneratedMap map = GenerateMap(kind, width, height, static_cast<std::uint64_t>(seed));
  std::ofstream(path) << OctileText(map);
  std::ofstream(path.string() + ".scen")
      << ScenarioText(map, path.filename().string(), static_cast<std::size_t>(lines),
                      static_cast<std::uint64_t>(seed) + 1);
  return 0;
}
