#include "core/ListRows.h"

namespace quillfen {
namespace {

ListRow RowOf(const PathNode& node, std::uint32_t insertion) {
  ListRow row;
  row.Insertion = insertion;
  row.Cell = {node.X, node.Y};
  row.F = node.F;
  row.G = node.G;
  row.H = node.H;
  if (node.Parent != nullptr) row.Parent = {node.Parent->X, node.Parent->Y};
  return row;
}

std::uint32_t At(const std::vector<std::uint32_t>& numbers, std::size_t index) {
  return index < numbers.size() ? numbers[index] : 0;
}

}  // namespace

std::vector<ListRow> OpenRows(const World& world, const SearchTrace& trace) {
  std::vector<ListRow> rows;
  rows.reserve(world.OpenList.Count());
  world.OpenList.ForEach([&](const PathNode& node) {
    rows.push_back(RowOf(node, At(trace.OpenInsertion, rows.size())));
  });
  return rows;
}

std::vector<ListRow> ClosedRows(const World& world, const SearchTrace& trace) {
  std::vector<ListRow> rows;
  FollowClosedRows(world, trace, rows);
  return rows;
}

void FollowClosedRows(const World& world, const SearchTrace& trace, std::vector<ListRow>& rows) {
  const std::size_t count = world.ClosedList.Count();
  if (rows.size() >= count) {
    rows.resize(count);
    return;
  }
  const std::size_t kept = rows.size();
  rows.reserve(count);
  std::size_t index = 0;
  world.ClosedList.ForEach([&](const PathNode& node) {
    if (index >= kept) {
      ListRow row = RowOf(node, At(trace.ClosedInsertion, index));
      if (index < trace.ClosedOrigins.size()) row.Origin = trace.ClosedOrigins[index];
      rows.push_back(row);
    }
    ++index;
  });
}

}  // namespace quillfen
