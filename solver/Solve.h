#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillfen {

inline constexpr int SolveSucceeded = 0;
inline constexpr int SolveBadInput = 2;

// The whole solver: reads the command line (the arguments after the program name), loads the
// map, runs the search as often as asked and writes the outcome to `out`, or a one-line
// message to `err`. Returns the exit status.
int RunSolve(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace quillfen
