#include <iostream>
#include <string>
#include <vector>

#include "solver/Solve.h"
#ifdef QUILLFEN_SOLVER_PICTURES
#include "solver/ScenePng.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
#ifdef QUILLFEN_SOLVER_PICTURES
  return quillfen::RunSolve(arguments, std::cout, std::cerr, &quillfen::WriteScenePng);
#else
  return quillfen::RunSolve(arguments, std::cout, std::cerr);
#endif
}
