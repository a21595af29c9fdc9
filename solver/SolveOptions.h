#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillfen {

// What the command line asks of the solver.
struct SolveOptions {
  std::string mapPath;
  std::int64_t repeat = 1;  // searches run in the process; the outcome is printed once
  std::string pngPath;      // where to draw the scene of the search; empty for no picture
  bool showGrid = false;    // the scene's options, as the panel's check boxes set them
  bool showLines = false;
  bool showValues = false;
};

struct ParsedOptions {
  SolveOptions options;
  std::string error;  // empty when the command line is good
};

// Reads the arguments after the program name: one map file and the options of the option
// table, in any order.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace quillfen
