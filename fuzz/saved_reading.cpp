// The saved-reading format and the open path: any bytes as a file's content.
// The scrambler gives every byte up to 170 back, a reading holds one of the
// twelve sign names or none, a file gives back exactly what was written,
// details that are accepted hold only what the entry forms' lists offer,
// and opening agrees with the parser.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.hpp"
#include "app/FileIo.hpp"
#include "app/SavedReading.hpp"
#include "app/Session.hpp"
#include "reading/SignTables.hpp"

namespace {

// Whether a text is a plain decimal integer (digits only, no leading zero)
// within low..high: checked here apart from the parser's own code.
bool PlainIn(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    const int value = std::stoi(text);
    return value >= low && value <= high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    const std::string content(reinterpret_cast<const char*>(data), size);

    std::string kept;
    for (const char c : content)
        if (static_cast<unsigned char>(c) <= 170) kept += c;
    Require(app::Scramble(content).size() == kept.size(), "Scramble drops exactly the bytes above 170");
    Require(app::Unscramble(app::Scramble(content)) == kept, "Unscramble(Scramble(x)) gives back the bytes up to 170");

    const std::string_view line = app::FirstLine(content);
    Require(content.starts_with(line) && line.find_first_of("\r\n") == std::string_view::npos,
            "the first line is a prefix without a line end");

    const std::optional<std::string> sign = app::MoonSignOfSavedReading(content);
    Require(!sign || reading::SignIndex(*sign).has_value(), "a saved reading holds one of the twelve signs");
    if (sign) Require(app::MoonSignOfSavedReading(app::SavedReadingContent(*sign)) == sign, "a saved sign reads back");

    // The person's details: whatever reads whole is written back the same.
    const app::SavedReadingFile file = app::ParseSavedReading(content);
    Require(file.MoonSign == sign, "the parser and the first-line reader agree");
    Require(!(file.Details && file.DetailsDamaged), "details are either read whole or damaged");
    if (file.Details)
        for (const app::PanelEntries& p : file.Details->Panels)
            Require(p.MonthIndex >= 0 && p.MonthIndex <= 11 && PlainIn(p.DayText, 1, 31) &&
                        PlainIn(p.YearText, 1901, 2050) && PlainIn(p.HourText, 0, 23) && PlainIn(p.MinuteText, 0, 59) &&
                        p.DstState >= 0 && p.DstState <= 2,
                    "accepted details hold a month, day, year, hour and minute the lists offer");
    if (file.Details && sign) {
        const app::SavedReadingFile again = app::ParseSavedReading(app::SavedReadingContent(*sign, *file.Details));
        Require(again.Details == file.Details, "saved details read back the same");
    }

    // The open path: the bytes through a real file.
    // A new file each time: rewriting one in place makes some file systems
    // flush it to disk at every close.
    const std::string path = (fuzz::PrivateFolder() / "reading.vss").string();
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << content;
    const std::optional<std::string> read = app::ReadWholeFile(path);
    Require(read == content, "a file reads back whole");
    app::Session session;
    const bool opened = session.OpenSavedReading(*read, app::UtcMoment{2011, 2, 22, 0, 0}).Ok();
    Require(opened == sign.has_value(), "a file opens exactly when it holds a sign");
    if (opened) {
        Require(session.Reading().MoonSign == *sign, "the opened reading's Moon sign is the file's");
        Require(reading::SignIndex(session.Reading().SaturnSign).has_value(), "Saturn's sign is one of the twelve");
    }
    return 0;
}
