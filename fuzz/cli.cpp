// The command line in-process on any arguments (one a line). It ends with
// 0, 1 or 2 and nothing else, says why when it does not succeed, what it
// writes with --json is JSON, and what it writes as text holds no control
// characters but line feeds and tabs. It runs in the target's private
// working folder, and an output file (--pdf, --save) that would lie outside
// it is left out with its option.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.hpp"
#include "cli/CliApp.hpp"

namespace {

// The options that name a file the command writes.
constexpr std::string_view OutputOptions[] = {"--pdf", "--save"};

// The option an argument gives a file to write, as "--pdf PATH" (the path
// is then the next argument) or "--pdf=PATH"; else empty.
std::string_view OutputOption(std::string_view arg) {
    for (const std::string_view option : OutputOptions)
        if (arg == option || (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '='))
            return option;
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    fuzz::Fields fields(data, size);
    std::vector<std::string> args{"sadesati"};
    bool json = false, help = false;
    while (!fields.Empty() && args.size() < 40) {
        std::string arg = fields.Next();
        if (const std::string_view option = OutputOption(arg); !option.empty()) {
            // CLI11 takes the next argument as the option's value, whatever it is.
            const bool joined = arg.size() > option.size();
            std::string path = joined ? arg.substr(option.size() + 1) : fields.Next();
            if (!fuzz::InPrivateFolder(path)) continue;
            args.push_back(std::move(arg));
            if (!joined) args.push_back(std::move(path));
            continue;
        }
        json = json || arg == "--json";
        // --help, --help-all, --version, or -h alone or among other short flags.
        const bool shortFlags = arg.size() > 1 && arg[0] == '-' && arg[1] != '-';
        help = help || arg.starts_with("--help") || arg == "--version" ||
               (shortFlags && arg.find('h') != std::string::npos);
        args.push_back(std::move(arg));
    }
    std::ostringstream out, err;
    const int code = cli::Run(args, out, err);
    fuzz::EmptyPrivateFolder();
    Require(code == 0 || code == 1 || code == 2, "the exit code is 0, 1 or 2");
    const auto terminalSafe = [](const std::string& text) {
        for (const char c : text) {
            const auto b = static_cast<unsigned char>(c);
            if ((b < 0x20 && c != '\n' && c != '\t') || b == 0x7F) return false;
        }
        return true;
    };
    Require(terminalSafe(err.str()), "messages hold no control characters");
    Require(json || terminalSafe(out.str()), "text output holds no control characters");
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
