#pragma once
// What the fuzz targets share: fields cut from the input, panels of entries
// built from them, the check that stops a run when an invariant fails, and
// the private working folder (fuzz/PrivateFolder.cpp).

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/PanelEntries.hpp"

// Makes the private working folder; libFuzzer calls it before the first
// input, the corpus replay likewise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

// The target's working folder for the whole run: its own (made with
// mkdtemp), removed at exit.
const std::filesystem::path& PrivateFolder();
// Whether a path, taken from the working folder, names something inside it;
// ".." and absolute paths that lead out are not.
bool InPrivateFolder(std::string_view path);
// Removes what the last input wrote there.
void EmptyPrivateFolder();

// A broken invariant is a crash: libFuzzer keeps the input, and the corpus
// replay fails.
inline void Require(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

// The input as fields between separator bytes; past the end every field is
// empty.
class Fields {
public:
    Fields(const std::uint8_t* data, std::size_t size, char separator = '\n')
        : rest_(reinterpret_cast<const char*>(data), size), separator_(separator) {}

    std::string Next() {
        const std::size_t end = rest_.find(separator_);
        std::string field(rest_.substr(0, end));
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        return field;
    }

    // A number in low..high: a field that is a decimal number counts from
    // low by its value, any other by the sum of its bytes.
    int NextIn(int low, int high) {
        const std::string field = Next();
        long value = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (ec != std::errc{} || end != field.data() + field.size()) {
            value = 0;
            for (const unsigned char c : field) value += c;
        }
        const long span = high - low + 1;
        return low + static_cast<int>(((value - low) % span + span) % span);
    }

    bool Empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
    char separator_;
};

// One panel of the input window in field order: month, day, year, hour and
// minute (lists: chosen from their items, or with typedLists any text), the
// six typed zone and place texts, the daylight-saving state, East, South.
inline app::PanelEntries ReadPanel(Fields& f, bool typedLists) {
    app::PanelEntries p;
    p.MonthIndex = f.NextIn(1, 12) - 1;
    const auto list = [&](std::string& text, int low, int high) {
        text = typedLists ? f.Next() : std::to_string(f.NextIn(low, high));
    };
    list(p.DayText, 1, 31);
    list(p.YearText, 1901, 2050);
    list(p.HourText, 0, 23);
    list(p.MinuteText, 0, 59);
    for (std::string* typed :
         {&p.ZoneHourText, &p.ZoneMinuteText, &p.LonDegText, &p.LonMinText, &p.LatDegText, &p.LatMinText})
        *typed = f.Next();
    p.DstState = f.NextIn(0, 2);
    p.East = f.NextIn(0, 1) == 1;
    p.South = f.NextIn(0, 1) == 1;
    return p;
}

}  // namespace fuzz
