// Every fuzz target works in a folder of its own, so that no input can make
// it write anywhere else (`make test` runs the targets as root): the folder
// is made with mkdtemp (mode 0700, a name no one can guess and no one else
// can plant links in) in the temporary folder, is the working folder of the
// whole run, and goes at exit. The paths on the command line (corpus
// folders, libFuzzer's -artifact_prefix= and the like) are taken from the
// folder the target was started in, as before.
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.hpp"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// libFuzzer's flags whose values are paths.
constexpr std::array<std::string_view, 7> PathFlags{"artifact_prefix",    "exact_artifact_path", "dict",
                                                    "merge_control_file", "features_dir",        "mutation_graph_file",
                                                    "data_flow_trace"};

// A path from the starting folder, absolute; a trailing slash is kept, since
// libFuzzer's -artifact_prefix= is a prefix of file names.
std::string FromStart(const fs::path& start, std::string_view path) {
    if (path.empty() || path.front() == '/') return std::string(path);
    return (start / path).string();
}

// An argument with its paths made absolute.
std::string Absolute(const fs::path& start, std::string_view arg) {
    if (!arg.starts_with('-')) return FromStart(start, arg);
    const std::size_t equals = arg.find('=');
    if (equals == std::string_view::npos) return std::string(arg);
    const std::size_t dashes = arg.find_first_not_of('-');
    const std::string_view name = arg.substr(dashes, equals - dashes);
    const std::string_view value = arg.substr(equals + 1);
    std::string out(arg.substr(0, equals + 1));
    if (name == "seed_inputs") {
        // A comma-separated list, or @ and a file that holds one.
        if (value.starts_with('@')) return out + "@" + FromStart(start, value.substr(1));
        for (std::size_t from = 0;;) {
            const std::size_t comma = value.find(',', from);
            out += FromStart(start, value.substr(from, comma - from));
            if (comma == std::string_view::npos) return out;
            out += ',';
            from = comma + 1;
        }
    }
    for (const std::string_view flag : PathFlags)
        if (name == flag) return out + FromStart(start, value);
    return std::string(arg);
}

void MakeFolder() {
    std::string name = (fs::temp_directory_path() / "sadesati-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data()) || ::chdir(name.c_str()) != 0) {
        std::perror("fuzz: no private working folder");
        std::abort();
    }
    Folder() = name;
    // Qt makes its runtime folder in the temporary folder when it has none
    // (for the report of --pdf): this one is private too.
    ::setenv("XDG_RUNTIME_DIR", name.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
    });
}

}  // namespace

const fs::path& PrivateFolder() { return Folder(); }

bool InPrivateFolder(std::string_view path) {
    if (Folder().empty()) return false;
    const fs::path normal = (Folder() / path).lexically_normal();
    const fs::path inside = normal.lexically_relative(Folder());
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

void EmptyPrivateFolder() {
    std::error_code ec;
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

}  // namespace fuzz

// Called by libFuzzer (and by the corpus replay) before anything else, with
// the arguments it is about to read.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    namespace fs = std::filesystem;
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const fs::path start = fs::current_path();
    args.assign(*argv, *argv + *argc);
    for (std::size_t i = 1; i < args.size(); ++i) args[i] = fuzz::Absolute(start, args[i]);
#ifdef SADESATI_LIBFUZZER
    // libFuzzer's own default, "./", would be the private folder, which goes.
    bool prefixGiven = false;
    for (const std::string& arg : args) prefixGiven = prefixGiven || arg.starts_with("-artifact_prefix=");
    if (!prefixGiven) args.insert(args.begin() + 1, "-artifact_prefix=" + start.string() + "/");
#endif
    pointers.clear();
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
    fuzz::MakeFolder();
    return 0;
}
