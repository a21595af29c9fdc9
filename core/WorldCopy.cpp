#include "core/WorldCopy.h"

#include <algorithm>

namespace quillfen {

void CopySearchInputs(const World& from, World& to) {
  to.State = from.State;
  std::copy_n(from.WallMap.Data(), from.WallMap.Size(), to.WallMap.Data());
}

}  // namespace quillfen
