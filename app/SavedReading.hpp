#pragma once
// The saved reading: one scrambled line holding the Moon sign, ended by
// CR LF, in a single-byte code page. Characters are bytes here: the sign
// names are ASCII, and their scrambled bytes (150..207) pass through any
// single-byte code page unchanged.
//
// After that line, the person's details in plain UTF-8 text (the scrambling
// would drop every byte above 170), one "key=value" line each, ended by
// CR LF, after a header line naming the form's version:
//
//   SadeSati-Details=1
//   name=Sītā Rao
//   ephemeris=classic            (or precise)
//   ayanamsa=lahiri              (optional; as the command line spells it)
//   birth.month=4                (1..12; then day 1..31, year 1901..2050, hour
//   ...                           0..23, minute 0..59: each a plain integer as
//                                 the entry form's list writes it, or the part
//                                 is damaged)
//   birth.zoneHour=-5            (zoneHour, zoneMinute, lonDeg, lonMin, latDeg,
//   ...                           latMin: the field texts as typed)
//   birth.dst=0                  (0 unticked, 1 ticked, 2 grey)
//   birth.lonDir=E               (E or W), birth.latDir=N (N or S)
//   birth.city=...               (city, state, country: optional)
//   birth.place=...              (optional: the atlas place and its zone id)
//   birth.zoneSigned=1           (optional: the program wrote the zone fields,
//                                 their sign is the zone's side of Greenwich)
//   now.month=...                (the same keys for the current day)
//
// In values a backslash is written "\\", a carriage return "\r" and a line
// feed "\n". Keys not known to this version are skipped; a reader that knows
// only the first line still opens the file.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/ChartSettings.hpp"
#include "app/PanelEntries.hpp"

namespace app {

inline constexpr std::string_view SavedReadingExtension = "vss";
inline constexpr std::string_view CheckTheFileMessage = "Please Check The File.";
inline constexpr std::string_view NotSavedMessage = "The Reading Could Not Be Saved.";

// Each byte c becomes c + 85; a byte above 170 has no scrambled form and is
// dropped.
std::string Scramble(std::string_view text);
// Each byte c becomes c - 85; a byte below 85 is dropped.
std::string Unscramble(std::string_view text);

// The whole content of a saved reading for a Moon sign: the first line alone.
std::string SavedReadingContent(std::string_view moonSign);

// The person behind a reading: the name, both panels' entries as typed and
// the ephemeris and ayanamsa that decided the signs.
struct SavedDetails {
    std::string Name;
    ChartSettings Settings;
    std::array<PanelEntries, 2> Panels;
    bool operator==(const SavedDetails&) const = default;
};
inline constexpr int SavedDetailsVersion = 1;

// The first line, then the details.
std::string SavedReadingContent(std::string_view moonSign, const SavedDetails& details);

// What a file holds: the Moon sign of its first line, when it is one, and
// the details when a second part is there and reads whole.
struct SavedReadingFile {
    std::optional<std::string> MoonSign;
    std::optional<SavedDetails> Details;
    bool DetailsDamaged = false;  // a second part that could not be read
};
SavedReadingFile ParseSavedReading(std::string_view content);

// The first line of a file's content: up to the first CR or LF, or the end.
std::string_view FirstLine(std::string_view content) noexcept;

// The Moon sign a saved reading holds, when its first line unscrambles to
// one of the twelve sign names.
std::optional<std::string> MoonSignOfSavedReading(std::string_view content);

// A chosen file name passes when its last three characters are exactly "vss".
bool HasSavedReadingExtension(std::string_view path) noexcept;

}  // namespace app
