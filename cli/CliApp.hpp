#pragma once
// The command-line program, callable in-process for its tests.

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit codes: 0 done, 1 a file could not be read or written, 2 bad options
// or entries that fail the input checks.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
