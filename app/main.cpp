#include <cstdio>
#include <string>

#include "app/QtProgram.h"

// Takes no command line: every setting is chosen in the window.
int main() {
  quillfen::QtProgram program;
  std::string error;
  if (!program.StartUp(error)) {
    std::fprintf(stderr, "quillfen: %s\n", error.c_str());
    return 1;
  }
  return program.Run();
}
