#include "inspector/InspectorContent.h"

#include <sstream>

#include "core/Moves.h"
#include "core/Search.h"
#include "exports/SearchWords.h"

namespace quillfen {
namespace {

std::int64_t WallAt(const World& world, std::int64_t x, std::int64_t y) {
  return CellMap::Contains(x, y) ? world.WallMap(x, y) : 0;
}

// Neighbours may lie left of or above the grid, where a cell of none would be meant.
std::string Coordinates(std::int64_t x, std::int64_t y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Each refused diagonal names the walls beside it that veto it.
std::string Vetoes(const MoveCheck& check, std::int64_t x, std::int64_t y, const Move& move) {
  const auto beside = CellsBesideDiagonal(move);
  std::string vetoes;
  for (std::size_t i = 0; i < beside.size(); ++i) {
    if (!check.Vetoed[i]) continue;
    vetoes += vetoes.empty() ? "refused: wall at " : " and ";
    vetoes += Coordinates(x + beside[i].Dx, y + beside[i].Dy);
  }
  return vetoes;
}

void DescribeMove(std::ostringstream& out, std::int64_t x, std::int64_t y, const Move& move,
                  const MoveCheck& check) {
  out << "  " << Coordinates(check.ToX, check.ToY) << "  "
      << (move.Diagonal() ? "diagonal" : "straight") << ' ';
  if (const std::string vetoes = Vetoes(check, x, y, move); !vetoes.empty()) {
    out << vetoes << '\n';
    return;
  }
  out << move.Cost;
  if (check.OutsideGrid) {
    out << ", outside the grid";
  } else if (check.OnWall) {
    out << ", a wall";
  }
  out << '\n';
}

// The moves in the order the search offers them; a cell that gets no guarded diagonal says
// so once, where they would stand.
void DescribeMoves(std::ostringstream& out, const World& world, CellRef cell) {
  const std::int64_t mode = world.State.DirectionMode;
  out << "Moves under \"" << DirectionsName(mode) << "\":\n";
  bool saidNoGuardedDiagonals = false;
  for (const Move& move : MovesOf(mode)) {
    const MoveCheck check = CheckMove(world, cell.X, cell.Y, move);
    if (check.NoGuardedDiagonals) {
      if (!saidNoGuardedDiagonals) {
        out << "  no diagonal moves from column 0, row 0 or beyond the grid\n";
      }
      saidNoGuardedDiagonals = true;
      continue;
    }
    DescribeMove(out, cell.X, cell.Y, move, check);
  }
}

void DescribeRecord(std::ostringstream& out, std::string_view list, const ListRow& row) {
  out << list << " record #" << row.Insertion;
  if (row.Origin) out << " (" << OriginWord(*row.Origin) << ')';
  out << ": F " << row.F << ", G " << row.G << ", H " << row.H << ", parent "
      << CellText(row.Parent) << '\n';
}

}  // namespace

std::string StateText(std::int64_t shown, std::int64_t last) {
  return "State " + std::to_string(shown) + " of " + std::to_string(last);
}

std::string CellText(CellRef cell) {
  return cell.Valid() ? CellWords(cell) : "-";
}

std::string_view OriginWord(ClosedOrigin origin) {
  return ClosedOriginWord(origin);
}

std::string_view HeuristicName(std::int64_t heuristic) {
  return HeuristicWord(heuristic);
}

std::string_view DirectionsName(std::int64_t directions) {
  return DirectionsWord(directions);
}

std::optional<NextChoice> ExplainNextChoice(const std::vector<ListRow>& open, CellRef next) {
  if (!next.Valid()) return std::nullopt;
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (open[i].Cell != next) continue;
    std::size_t sharing = 0;
    for (const ListRow& row : open) sharing += row.F == open[i].F ? 1 : 0;
    std::string reason = "next: lowest F (" + std::to_string(open[i].F) + ")";
    if (sharing > 1) {
      reason += "; inserted first of the " + std::to_string(sharing) + " records with F " +
                std::to_string(open[i].F);
    }
    return NextChoice{i, reason};
  }
  return std::nullopt;
}

std::string DescribeCell(const World& world, const std::vector<ListRow>& open,
                         const std::vector<ListRow>& closed, CellRef cell) {
  if (!cell.Valid()) return "";
  std::ostringstream out;
  const AppState& state = world.State;
  out << "Cell " << CellText(cell) << ": ";
  if (!CellMap::Contains(cell.X, cell.Y)) {
    out << "beyond the map\n";
    return out.str();
  }
  out << (IsWall(WallAt(world, cell.X, cell.Y)) ? "wall" : "free");
  if (!InSearchableGrid(state, cell.X, cell.Y)) out << ", outside the searchable grid";
  out << '\n';
  for (const ListRow& row : open) {
    if (row.Cell == cell) DescribeRecord(out, "Open", row);
  }
  for (const ListRow& row : closed) {
    if (row.Cell == cell) DescribeRecord(out, "Closed", row);
  }
  bool onPath = false;
  world.PathList.ForEach(
      [&](const PathNode& node) { onPath = onPath || (node.X == cell.X && node.Y == cell.Y); });
  if (onPath) out << "On the path\n";
  DescribeMoves(out, world, cell);
  return out.str();
}

}  // namespace quillfen
