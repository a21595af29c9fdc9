#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillfen {

inline constexpr int CommandLineRefused = 2;

// What the window program's command line asks for: `quillfen [MAPFILE]`, `--help`, `--version`.
struct WindowCommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action What = Action::Run;
  // The usage or version text for stdout, or the one line (without the program's name) that
  // says what was refused.
  std::string Text;
  std::optional<std::string> MapPath;
};

// Reads the arguments after the program's name. Needs no display and no application object.
WindowCommandLine ReadWindowCommandLine(const std::vector<std::string>& arguments);

}  // namespace quillfen
