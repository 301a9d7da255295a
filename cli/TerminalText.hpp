#pragma once
// What the command line writes as text reaches a terminal: a character that
// the terminal would take for a command is shown as '?'.

#include <string>
#include <string_view>

namespace cli {

// The text with every control character replaced by '?': C0 controls but
// the line feed and the tab (so the escape character and the carriage
// return go), DEL, the C1 controls U+0080..U+009F, and the Unicode
// bidirectional controls (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069), which reorder what follows them on the screen. Bytes that
// are not UTF-8 are kept as they are (a Latin-1 name shows as the terminal
// reads it), except 0x80..0x9F, which an 8-bit terminal reads as C1 controls.
std::string TerminalSafe(std::string_view text);

}  // namespace cli
