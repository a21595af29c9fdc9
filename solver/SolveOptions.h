#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillfen {

// What the command line asks of the solver.
struct SolveOptions {
  std::string mapPath;
  std::int64_t repeat = 1;  // searches run in the process; the outcome is printed once
};

struct ParsedOptions {
  SolveOptions options;
  std::string error;  // empty when the command line is good
};

// Reads the arguments after the program name: one map file and the options of the option
// table, in any order.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace quillfen
