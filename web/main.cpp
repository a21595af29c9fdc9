#include <emscripten/html5.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "web/WebProgram.h"

namespace {

// Embedded in the program when the site is built, from the desktop's rasterizer.
constexpr const char* GlyphTablePath = "/quillfen/glyphs.txt";

std::string ReadWholeFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The browser's animation frames drive the program; the loop owns it from start-up on and
// ends it with the session.
EM_BOOL RunAnimationFrame(double /*time*/, void* program) {
  auto* running = static_cast<quillfen::WebProgram*>(program);
  if (running->RunOneFrame()) return EM_TRUE;
  std::unique_ptr<quillfen::WebProgram> ended(running);
  return EM_FALSE;
}

}  // namespace

// The page calls main with the name of the map to open, when its address names one
// (?map=NAME), already fetched into the program's files.
// The web build throws nothing: a failed allocation aborts.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  // The browser's file system masks every permission of a new file; saved files are to be
  // read back (by the download), as a desktop's usual mask leaves them.
  ::umask(022);
  auto program = std::make_unique<quillfen::WebProgram>();
  std::optional<std::string> mapPath;
  if (argc > 1) mapPath = argv[1];
  std::string error;
  if (!program->StartUp(ReadWholeFile(GlyphTablePath), mapPath, error)) {
    std::fprintf(stderr, "quillfen: %s\n", error.c_str());
    return 1;
  }
  emscripten_request_animation_frame_loop(&RunAnimationFrame, program.release());
  return 0;
}
