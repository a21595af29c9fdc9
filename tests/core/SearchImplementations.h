#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/Search.h"
#include "tests/core/LiteralSearch.h"
#include "tests/core/SearchTestWorld.h"

namespace quillfen {

struct Implementation {
  std::string name;
  SearchFunction search;
};

inline void PrintTo(const Implementation& implementation, std::ostream* out) {
  *out << implementation.name << " search";
}

// Every search of the program, so that each documented outcome is checked on each.
inline const std::vector<Implementation>& Implementations() {
  static const std::vector<Implementation> all = {{"Indexed", &FindPath},
                                                  {"Literal", &FindPathLiteral}};
  return all;
}

}  // namespace quillfen
