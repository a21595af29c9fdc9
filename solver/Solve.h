#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quillfen {

inline constexpr int SolveSucceeded = 0;
inline constexpr int SolveBadInput = 2;

struct World;

// Draws the scene of a world's last search as the window shows it and writes it to a PNG
// file; false with a one-line `error` when it cannot.
using ScenePictureWriter =
    std::function<bool(World& world, const std::string& path, std::string& error)>;

// The whole solver: reads the command line (the arguments after the program name), loads the
// map, runs the search as often as asked, draws its scene with `writePicture` when --png asks
// for it, and writes the outcome to `out`, or a one-line message to `err`. A build without
// pictures passes no writer. Returns the exit status.
int RunSolve(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
             const ScenePictureWriter& writePicture = {});

}  // namespace quillfen
