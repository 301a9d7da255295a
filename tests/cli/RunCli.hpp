#pragma once
// Runs the command-line program in-process and keeps what it printed.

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

}  // namespace clitest
