#include <iostream>
#include <string>
#include <vector>

#include "solver/Solve.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return quillfen::RunSolve(arguments, std::cout, std::cerr);
}
