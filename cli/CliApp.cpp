#include "cli/CliApp.hpp"

#include <ostream>
#include <sstream>

#include "cli/CommandOptions.hpp"
#include "cli/Commands.hpp"
#include "cli/PlaceOptions.hpp"
#include "cli/TerminalText.hpp"
#include "wording/Say.hpp"

namespace cli {
namespace {

template <class... Runs>
struct Dispatch : Runs... {
    using Runs::operator()...;
};
// Spelled out for compilers without deduction from an aggregate's bases.
template <class... Runs>
Dispatch(Runs...) -> Dispatch<Runs...>;

int RunCommand(const ParsedCommand& command, std::ostream& out, std::ostream& err) {
    if (command.ExitCode) return *command.ExitCode;
    try {
        return std::visit(Dispatch{
                              [&](const ReadingOptions& o) { return RunReading(o, out, err); },
                              [&](const OpenOptions& o) { return RunOpen(o, out, err); },
                              [&](const TimelineOptions& o) { return RunTimeline(o, out, err); },
                              [&](const ZonesOptions& o) { return RunZones(o, out, err); },
                              [&](const PlacesOptions& o) { return RunPlaces(o, out, err); },
                          },
                          command.Options);
    } catch (const BadOption& e) {
        err << "sadesati: " << wording::Say(wording::Id::SeeHelp, {e.what(), command.Usage}) << '\n' << std::flush;
        return 2;
    } catch (const PlaceOptionError& e) {
        err << "sadesati: " << wording::Say(wording::Id::SeeHelp, {e.what(), command.Usage}) << '\n';
        return 2;
    } catch (const std::runtime_error& e) {
        err << "sadesati: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Everything is written here, once the command has ended: the JSON as
    // it is (it escapes what it must), all text made safe for a terminal,
    // since names, paths and file contents go into it.
    std::ostringstream result, messages;
    const ParsedCommand command = ParseCommandLine(args, result, messages);
    const int code = RunCommand(command, result, messages);
    // The notes first, as they came before the result.
    err << TerminalSafe(messages.str()) << std::flush;
    const bool json = !command.ExitCode && std::visit([](const auto& o) { return o.Json; }, command.Options);
    out << (json ? result.str() : TerminalSafe(result.str())) << std::flush;
    return code;
}

}  // namespace cli
