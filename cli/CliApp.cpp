#include "cli/CliApp.hpp"

#include <ostream>

#include "cli/CommandOptions.hpp"
#include "cli/Commands.hpp"
#include "cli/PlaceOptions.hpp"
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

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedCommand command = ParseCommandLine(args, out, err);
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

}  // namespace cli
