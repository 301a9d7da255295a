// The command line in-process on any arguments (one a line). It ends with
// 0, 1 or 2 and nothing else, says why when it does not succeed, and what
// it writes with --json is JSON. Arguments that would save a file anywhere
// are left out.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.hpp"
#include "cli/CliApp.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    fuzz::Fields fields(data, size);
    std::vector<std::string> args{"sadesati"};
    bool json = false, help = false;
    while (!fields.Empty() && args.size() < 40) {
        std::string arg = fields.Next();
        if (arg.find("save") != std::string::npos) continue;
        json = json || arg == "--json";
        // --help, --help-all, --version, or -h alone or among other short flags.
        const bool shortFlags = arg.size() > 1 && arg[0] == '-' && arg[1] != '-';
        help = help || arg.starts_with("--help") || arg == "--version" ||
               (shortFlags && arg.find('h') != std::string::npos);
        args.push_back(std::move(arg));
    }
    std::ostringstream out, err;
    const int code = cli::Run(args, out, err);
    Require(code == 0 || code == 1 || code == 2, "the exit code is 0, 1 or 2");
    if (code != 0) {
        Require(!err.str().empty(), "a failure says why");
        Require(out.str().empty(), "a failure writes no result");
    } else {
        Require(!out.str().empty(), "a success writes its result");
    }
    if (code == 0 && json && !help)
        Require(!nlohmann::json::parse(out.str(), nullptr, false).is_discarded(), "--json writes JSON");
    return 0;
}
