#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quillfen {

// A file under the test's temporary folder, named after the process and the test so that
// parallel test processes never share one, removed when it goes.
class TempFile {
 public:
  TempFile(const std::string& name, const std::string& content) : path_(Folder() / name) {
    std::filesystem::create_directories(path_.parent_path());
    std::ofstream(path_, std::ios::binary) << content;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::string Path() const { return path_.string(); }

  // The folder of this test's files.
  static std::filesystem::path Folder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(::testing::TempDir()) /
           ("quillfen-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
            test->name());
  }

 private:
  std::filesystem::path path_;
};

}  // namespace quillfen
