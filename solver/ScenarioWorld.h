#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/AppState.h"
#include "core/World.h"
#include "maps/MapLoad.h"

namespace quillfen {

// The world a scenario run searches in, with its map put in once for all the lines that name
// the same map in a row: a line leaves the walls as it found them, so only the state record
// and the searches' memory go back to how the map left them, and the line then moves the ends.
class ScenarioWorld {
 public:
  // Makes the world hold `map` at start-up's state, as PutMapInWorld would, returning its
  // error; `changed` says whether the map differs from the last line's (only then is `note`
  // written). `firstRead` is the map read from its file for this line, which may have
  // replaced a map the world held at the same place.
  std::string Put(const LoadedMap& map, bool firstRead, std::optional<std::uint64_t> memoryBytes,
                  std::string& note, bool& changed);

  World& Held() { return *world_; }

 private:
  // The state record as the map left it, the ends kept where they stand, so that the next
  // line moves them through the map's edits.
  void RestoreStateOfMap();

  std::unique_ptr<World> world_;
  const LoadedMap* map_ = nullptr;  // the map the world holds; none after a failed put
  AppState stateOfMap_;
};

}  // namespace quillfen
