// Scenario runs over maps larger than the window's grid, made by the project's own generator:
// every line runs, and each agrees with the plain solver's --optimal on the same ends.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/CommandLineParser.h"
#include "solver/Solve.h"
#include "tests/solver/TempFiles.h"
#include "tests/support/GeneratedMaps.h"

namespace quillfen {
namespace {

struct SolverRun {
  int status = 0;
  std::string out;
  std::string err;
};

SolverRun Solve(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const SolverFacilities facilities{&ParseCommandLine, nullptr};
  const int status = RunSolve(arguments, out, err, facilities);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The value after `key` among the lines of a report "key value".
std::string ValueOf(const std::string& report, const std::string& key) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = Words(line);
    if (words.size() == 2 && words[0] == key) return words[1];
  }
  return "(no " + key + ")";
}

TEST(GeneratedScenarios, EveryLineRunsAndAgreesWithTheOptimumOfItsOwnSearch) {
  for (const MapKind kind : {MapKind::Walls30, MapKind::Maze, MapKind::Rooms}) {
    const std::string name = std::string(NameOf(kind)) + ".map";
    const GeneratedMap generated = GenerateMap(kind, 512, 300, 11);
    const TempFile map(name, OctileText(generated));
    const std::string scenarios = ScenarioText(generated, name, 12, 12);
    const TempFile scen(name + ".scen", scenarios);
    const SolverRun run = Solve({"--scen", scen.Path(), "--checkopt", "--format", "tsv"});
    ASSERT_EQ(run.status, SolveSucceeded) << name << "\n" << run.err;
    EXPECT_EQ(run.err, "");
    std::istringstream rows(run.out);
    std::istringstream lines(scenarios);
    std::string row;
    std::string line;
    std::getline(rows, row);    // the header
    std::getline(lines, line);  // version 1
    std::size_t count = 0;
    while (std::getline(rows, row) && std::getline(lines, line)) {
      ++count;
      const std::vector<std::string> scenario = Words(line);
      // id expansions generated pathcells pathcost optimalcost octilecost length ns map verdict
      std::vector<std::string> fields;
      std::istringstream cells(row);
      for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
      ASSERT_EQ(fields.size(), 11u) << row;
      const SolverRun single =
          Solve({map.Path(), "--start", scenario[4], scenario[5], "--target", scenario[6],
                 scenario[7], "--directions", "1", "--summary", "--optimal"});
      ASSERT_EQ(single.status, SolveSucceeded) << single.err;
      SCOPED_TRACE(name + ": " + line);
      EXPECT_EQ(fields[2], ValueOf(single.out, "nodecount"));
      EXPECT_EQ(fields[3], ValueOf(single.out, "pathlength"));
      EXPECT_EQ(fields[4], ValueOf(single.out, "pathcost"));
      EXPECT_EQ(fields[5], ValueOf(single.out, "optimalcost"));
      EXPECT_EQ(fields[6], ValueOf(single.out, "octilecost"));
      EXPECT_EQ(fields[6], scenario[8]);
      EXPECT_EQ(fields[10], ValueOf(single.out, "verdict"));
    }
    EXPECT_EQ(count, 12u) << name;
  }
}

}  // namespace
}  // namespace quillfen
