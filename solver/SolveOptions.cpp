#include "solver/SolveOptions.h"

#include <array>
#include <charconv>
#include <string_view>

namespace quillfen {
namespace {

// How an option takes its value from the arguments that follow it: it returns an error
// text, or an empty one when the value was good.
using ValueReader = std::string (*)(std::string_view value, SolveOptions& options);

struct OptionSpec {
  std::string_view name;
  std::string_view valueName;  // empty for a flag without a value
  ValueReader read;
};

std::string ReadRepeat(std::string_view value, SolveOptions& options) {
  std::int64_t count = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), count);
  if (failure != std::errc{} || end != value.data() + value.size() || count < 1) {
    return "--repeat needs a positive number, not '" + std::string(value) + "'";
  }
  options.repeat = count;
  return {};
}

std::string ReadPngPath(std::string_view value, SolveOptions& options) {
  if (value.empty()) return "--png needs a file name";
  options.pngPath = std::string(value);
  return {};
}

std::string SetShowGrid(std::string_view, SolveOptions& options) {
  options.showGrid = true;
  return {};
}

std::string SetShowLines(std::string_view, SolveOptions& options) {
  options.showLines = true;
  return {};
}

std::string SetShowValues(std::string_view, SolveOptions& options) {
  options.showValues = true;
  return {};
}

constexpr std::array Options = {
    OptionSpec{"--repeat", "K", &ReadRepeat},   OptionSpec{"--png", "FILE", &ReadPngPath},
    OptionSpec{"--grid", "", &SetShowGrid},     OptionSpec{"--lines", "", &SetShowLines},
    OptionSpec{"--values", "", &SetShowValues},
};

const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& spec : Options) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  bool haveMap = false;
  for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.starts_with("--")) {
      const OptionSpec* spec = FindOption(argument);
      if (spec == nullptr) {
        parsed.error = "unknown option '" + argument + "'";
      } else if (spec->valueName.empty()) {
        parsed.error = spec->read({}, parsed.options);
      } else if (i + 1 == arguments.size()) {
        parsed.error = argument + " needs a value " + std::string(spec->valueName);
      } else {
        parsed.error = spec->read(arguments[++i], parsed.options);
      }
    } else if (haveMap) {
      parsed.error = "only one map file, not also '" + argument + "'";
    } else {
      parsed.options.mapPath = argument;
      haveMap = true;
    }
  }
  if (parsed.error.empty() && !haveMap) parsed.error = "no map file given";
  const SolveOptions& options = parsed.options;
  if (parsed.error.empty() && options.pngPath.empty() &&
      (options.showGrid || options.showLines || options.showValues)) {
    parsed.error = "--grid, --lines and --values need --png FILE";
  }
  return parsed;
}

}  // namespace quillfen
