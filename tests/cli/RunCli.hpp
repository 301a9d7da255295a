#pragma once
// Runs the command-line program in-process and keeps what it printed; a
// folder of each test's own for the files it writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliApp.hpp"

namespace clitest {

struct Outcome {
    int code;
    std::string out, err;
};

inline Outcome RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), "sadesati");
    std::ostringstream out, err;
    const int code = cli::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// A fresh folder for each test (and each row), removed afterwards.
class TempDir : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string test = std::string(info->test_suite_name()) + "." + info->name();
        std::ranges::replace(test, '/', '-');  // a row of a parameterised test
        dir = std::filesystem::temp_directory_path() /
              ("sadesati-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + test);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace clitest
