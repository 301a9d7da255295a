#pragma once
// The colours the window and the printed report share, each meaning under
// one name: the window's style sheet, the report and the timeline picture
// take them from here. Colours only the window uses stay in its style sheet.

#include <array>
#include <string_view>

namespace report {

struct PaletteEntry {
    std::string_view Name, Hex;
};

// clang-format off
inline constexpr std::array Palette = std::to_array<PaletteEntry>({
    {"Page",        "#f6f1e7"},  // behind everything
    {"Panel",       "#fffaf0"},  // group boxes and tab pages
    {"Stripe",      "#fbf4e4"},  // boxes within boxes, table stripes, the band's span
    {"Ink",         "#2b2118"},  // text
    {"NameInk",     "#5a2d0c"},  // titles, captions and names
    {"HeadingInk",  "#7a1f1f"},  // headings
    {"NoteInk",     "#5a4a36"},  // where the figures come from
    {"Rule",        "#d9c9a8"},  // borders and rules
    {"FieldBorder", "#c9b38a"},  // fields, the band's frame
    {"Highlight",   "#fde9c9"},  // the stay in force today
    {"Alert",       "#b00000"},  // in Sade Sati; where today falls
    {"SaturnInk",   "#c00000"},  // the Saturn line, the printed verdict
    {"Clear",       "#1d6b2a"},  // not in Sade Sati; the birth on the band
    {"Link",        "#1b4f9c"},
    {"Accent",      "#8c2f0e"},  // the main button, the chosen tab
    {"TableHeader", "#f3e6cc"},
    {"Rising",      "#e9a23b"},
    {"Peak",        "#b3261e"},
    {"Setting",     "#7b3f99"},
    {"Kantaka",     "#2e8b8b"},
    {"Ashtama",     "#4f6f9c"},
    {"YearMark",    "#8a7a66"},
    {"TodayMark",   "#1b1f3a"},
});
// clang-format on

// A colour by its name: a name the palette lacks does not compile.
consteval std::string_view Colour(std::string_view name) {
    for (const PaletteEntry& entry : Palette)
        if (entry.Name == name) return entry.Hex;
    throw "no colour of that name in the palette";
}

}  // namespace report
