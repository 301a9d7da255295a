/*
 * Passes the command-line words and the standard streams to cli::Run and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliApp.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    return cli::Run(args, std::cout, std::cerr);
}
