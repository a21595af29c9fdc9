#include "solver/MapWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "maps/MapLoad.h"

namespace quillfen {
namespace {

LoadedMap OctileOf(std::int64_t width, std::int64_t height) {
  std::string text = "type octile\nheight " + std::to_string(height) + "\nwidth " +
                     std::to_string(width) + "\nmap\n";
  for (std::int64_t y = 0; y < height; ++y) text += std::string(width, '.') + "\n";
  return ParseMapText(text, "m.map");
}

// The window's maps for what its grid holds, maps of the map's own size for a larger octile
// map, made again only when the size changes; a map whose cells would need more memory than
// there is, refused in one line naming it.
TEST(MapWorld, EachMapGetsMapsOfItsSizeWithinTheMemory) {
  std::unique_ptr<World> world;
  std::string note;
  EXPECT_EQ(PutMapInWorld(OctileOf(206, 192), world, std::nullopt, note), "");
  EXPECT_FALSE(SearchesAWholeMap(*world));
  EXPECT_EQ(world->WallMap.Area().Columns, MapArea.Columns);

  EXPECT_EQ(PutMapInWorld(OctileOf(300, 2), world, std::nullopt, note), "");
  ASSERT_TRUE(SearchesAWholeMap(*world));
  EXPECT_EQ(world->WallMap.Area().Columns, 301);
  EXPECT_EQ(world->WallMap.Area().Rows, 3);
  EXPECT_EQ(world->State.Columns, 300);
  EXPECT_EQ(world->State.Rows, 2);
  EXPECT_EQ(world->WallMap(300, 1), 1);  // beyond the map, a wall
  EXPECT_EQ(world->WallMap(299, 2), 1);
  EXPECT_EQ(note, "");
  const World* kept = world.get();
  EXPECT_EQ(PutMapInWorld(OctileOf(300, 2), world, std::nullopt, note), "");
  EXPECT_EQ(world.get(), kept);

  const std::uint64_t needed = 301 * 301 * WholeMapBytesPerCell;
  EXPECT_EQ(PutMapInWorld(OctileOf(300, 300), world, needed, note), "");
  EXPECT_EQ(PutMapInWorld(OctileOf(300, 300), world, needed - 1, note),
            "m.map: the map of 300 x 300 cells needs " + std::to_string(needed >> 20) +
                " MiB to be searched, more than the " + std::to_string((needed - 1) >> 20) +
                " MiB of this machine");
}

}  // namespace
}  // namespace quillfen
