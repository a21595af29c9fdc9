#pragma once

#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace quillfen {

// Reads the arguments after the program's name with the toolkit's command-line parser.
// --help and --version are added to the spec's options. Needs no application object and no
// display.
CommandLine ParseCommandLine(const CommandLineSpec& spec,
                             const std::vector<std::string>& arguments);

}  // namespace quillfen
