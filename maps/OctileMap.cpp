#include "maps/OctileMap.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/MapEdits.h"
#include "maps/MapText.h"
#include "maps/TextFields.h"

namespace quillfen {
namespace {

constexpr std::string_view TypeLine = "type octile";

// Very tall or wide maps are cut anyway; the bound keeps the numbers and the rows sane.
constexpr std::int64_t LargestOctileSide = 1 << 16;

// "KEYWORD N" with N from 1 to LargestOctileSide, the two words apart.
std::optional<std::int64_t> ReadSide(std::string_view line, std::string_view keyword) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() != 2 || words[0] != keyword) return std::nullopt;
  return ReadIntegerWithin(words[1], 1, LargestOctileSide);
}

class OctileReader {
 public:
  explicit OctileReader(const std::string& fileName) : fileName_(fileName) {}

  // Takes one line; false once the file is refused.
  bool Take(const TextLine& line) {
    if (stage_ < Stage::Rows) return TakeHeader(line);
    return TakeRow(line);
  }

  ParsedOctileMap Finish(std::string_view text) {
    if (parsed_.error.empty() && stage_ < Stage::Rows) {
      Refuse(LineAfterTheLast(text),
             "the header ends early: expected '" + std::string(Expected()) + "'");
    } else if (parsed_.error.empty() && rowsRead_ < parsed_.map.height) {
      Refuse(LineAfterTheLast(text), "expected " + std::to_string(parsed_.map.height) +
                                         " rows of the map, found " + std::to_string(rowsRead_));
    } else if (parsed_.error.empty() && !HasFreeCellKept()) {
      Refuse(mapLine_, "the map has no free cell ('.', 'G' or 'S') in the " +
                           std::to_string(OctileColumnsKept) + " x " +
                           std::to_string(OctileRowsKept) + " cells at its top left");
    }
    return std::move(parsed_);
  }

 private:
  enum class Stage { Type, Height, Width, MapWord, Rows };

  std::string_view Expected() const {
    constexpr std::array<std::string_view, 4> Lines = {TypeLine, "height H", "width W", "map"};
    return Lines[static_cast<std::size_t>(stage_)];
  }

  bool Refuse(std::size_t line, const std::string& message) {
    parsed_.error = MessageAt(fileName_, line, message);
    return false;
  }

  bool TakeHeader(const TextLine& line) {
    OctileMap& map = parsed_.map;
    std::optional<std::int64_t> side;
    switch (stage_) {
      case Stage::Type:
        if (Trimmed(line.text) != TypeLine) return Refuse(line.number, "expected 'type octile'");
        break;
      case Stage::Height:
        if (!(side = ReadSide(line.text, "height"))) return RefuseSide(line, "height H");
        map.height = *side;
        break;
      case Stage::Width:
        if (!(side = ReadSide(line.text, "width"))) return RefuseSide(line, "width W");
        map.width = *side;
        break;
      case Stage::MapWord:
        if (Trimmed(line.text) != "map") return Refuse(line.number, "expected 'map'");
        mapLine_ = line.number;
        break;
      case Stage::Rows:
        break;
    }
    stage_ = static_cast<Stage>(static_cast<int>(stage_) + 1);
    return true;
  }

  bool RefuseSide(const TextLine& line, std::string_view form) {
    return Refuse(line.number, "expected '" + std::string(form) + "' with a number from 1 to " +
                                   std::to_string(LargestOctileSide));
  }

  bool TakeRow(const TextLine& line) {
    OctileMap& map = parsed_.map;
    if (rowsRead_ == map.height) {
      if (Trimmed(line.text).empty()) return true;  // blank lines after the map are harmless
      return Refuse(line.number,
                    "more than the " + std::to_string(map.height) + " rows the header gives");
    }
    if (static_cast<std::int64_t>(line.text.size()) != map.width) {
      return Refuse(line.number, "expected " + std::to_string(map.width) + " characters, found " +
                                     std::to_string(line.text.size()));
    }
    const std::size_t tab = line.text.find('\t');
    if (tab != std::string_view::npos) return Refuse(line.number, CharacterInColumn('\t', tab + 1));
    ++rowsRead_;
    map.rows.emplace_back(line.text);
    return true;
  }

  bool HasFreeCellKept() const {
    const auto keptRows = static_cast<std::size_t>(std::min(parsed_.map.height, OctileRowsKept));
    const auto keptWidth = static_cast<std::size_t>(std::min(parsed_.map.width, OctileColumnsKept));
    return std::any_of(parsed_.map.rows.begin(), parsed_.map.rows.begin() + keptRows,
                       [keptWidth](const std::string& row) {
                         return std::any_of(row.begin(), row.begin() + keptWidth, IsOctileFree);
                       });
  }

  const std::string& fileName_;
  ParsedOctileMap parsed_;
  Stage stage_ = Stage::Type;
  std::size_t mapLine_ = 0;
  std::int64_t rowsRead_ = 0;
};

// The largest cell size whose grid holds `width` x `height` cells (4 when none does).
std::int64_t LargestFittingFieldSize(std::int64_t width, std::int64_t height) {
  for (std::int64_t step = LargestFieldSizeStep; step > 0; --step) {
    const CellArea grid = GridOfFieldSize(FieldSizeOfStep(step));
    if (grid.Columns >= width && grid.Rows >= height) return FieldSizeOfStep(step);
  }
  return SmallestFieldSize;
}

struct Kept {
  std::int64_t width;
  std::int64_t height;
};

bool FreeInKept(const OctileMap& map, Kept kept, std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < kept.width && y < kept.height &&
         IsOctileFree(map.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
}

// The first free cell in reading order, from the top left or (backwards) from the bottom right.
void FirstFreeCell(const OctileMap& map, Kept kept, bool fromBottomRight, std::int64_t& x,
                   std::int64_t& y) {
  const std::int64_t cells = kept.width * kept.height;
  for (std::int64_t i = 0; i < cells; ++i) {
    const std::int64_t at = fromBottomRight ? cells - 1 - i : i;
    if (FreeInKept(map, kept, at % kept.width, at / kept.width)) {
      x = at % kept.width;
      y = at / kept.width;
      return;
    }
  }
}

// The part of the map the window's grid takes.
Kept KeptOf(const OctileMap& map) {
  return {std::min(map.width, OctileColumnsKept), std::min(map.height, OctileRowsKept)};
}

void PlaceImportedEnds(const OctileMap& map, World& world) {
  const Kept kept = KeptOf(map);
  const AppState& state = world.State;
  std::int64_t startX = state.StartX, startY = state.StartY;
  std::int64_t targetX = state.TargetX, targetY = state.TargetY;
  if (!FreeInKept(map, kept, startX, startY)) FirstFreeCell(map, kept, false, startX, startY);
  if (!FreeInKept(map, kept, targetX, targetY)) FirstFreeCell(map, kept, true, targetX, targetY);
  PlaceStart(world, startX, startY);
  PlaceTarget(world, targetX, targetY);
}

}  // namespace

OctileGrid OctileGridOf(const OctileMap& map) {
  OctileGrid grid{map.width, map.height, {}};
  grid.Free.reserve(static_cast<std::size_t>(map.width * map.height));
  for (const std::string& row : map.rows) {
    for (const char cell : row) grid.Free.push_back(IsOctileFree(cell) ? 1 : 0);
  }
  return grid;
}

bool IsOctileFree(char cell) {
  return cell == '.' || cell == 'G' || cell == 'S';
}

bool IsOctileText(std::string_view text) {
  bool octile = false;
  ForEachLine(text, [&octile](const TextLine& line) {
    octile = Trimmed(line.text) == TypeLine;
    return false;
  });
  return octile;
}

ParsedOctileMap ParseOctileMap(std::string_view text, const std::string& fileName) {
  OctileReader reader(fileName);
  if (StartsWithByteOrderMark(text)) {
    ParsedOctileMap parsed;
    parsed.error = MessageAt(fileName, 1, std::string(ByteOrderMarkMessage));
    return parsed;
  }
  ForEachLine(text, [&reader](const TextLine& line) { return reader.Take(line); });
  return reader.Finish(text);
}

std::string ApplyOctileMap(const OctileMap& map, const std::string& fileName, World& world) {
  AppState& state = world.State;
  const Kept kept = KeptOf(map);
  ChangeFieldSize(state, StepOfFieldSize(LargestFittingFieldSize(kept.width, kept.height)));
  for (std::int64_t x = 0; x < MapColumns; ++x) {
    for (std::int64_t y = 0; y < MapRows; ++y) SetWall(world, x, y, !FreeInKept(map, kept, x, y));
  }
  PlaceImportedEnds(map, world);
  if (kept.width == map.width && kept.height == map.height) return {};
  return fileName + ": the map of " + std::to_string(map.width) + " x " +
         std::to_string(map.height) + " cells is larger than the grid; only its top left " +
         std::to_string(kept.width) + " x " + std::to_string(kept.height) + " cells are used";
}

}  // namespace quillfen

namespace quillfen {

bool FitsTheGrid(const OctileMap& map) {
  return map.width <= OctileColumnsKept && map.height <= OctileRowsKept;
}

void ApplyWholeOctileMap(const OctileMap& map, World& world) {
  AppState& state = world.State;
  state.FieldSize = SmallestFieldSize;
  state.Columns = map.width;
  state.Rows = map.height;
  const Kept whole{map.width, map.height};
  const CellArea area = world.WallMap.Area();
  for (std::int64_t x = 0; x < area.Columns; ++x) {
    for (std::int64_t y = 0; y < area.Rows; ++y)
      SetWall(world, x, y, !FreeInKept(map, whole, x, y));
  }
  PlaceImportedEnds(map, world);
}

}  // namespace quillfen
