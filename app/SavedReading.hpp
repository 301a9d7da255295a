#pragma once
// The saved reading: one scrambled line holding the Moon sign, ended by
// CR LF, in a single-byte code page. Characters are bytes here: the sign
// names are ASCII, and their scrambled bytes (150..207) pass through any
// single-byte code page unchanged.

#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::string_view SavedReadingExtension = "vss";
inline constexpr std::string_view CheckTheFileMessage = "Please Check The File.";
inline constexpr std::string_view NotSavedMessage = "The Reading Could Not Be Saved.";

// Each byte c becomes c + 85; a byte above 170 has no scrambled form and is
// dropped.
std::string Scramble(std::string_view text);
// Each byte c becomes c - 85; a byte below 85 is dropped.
std::string Unscramble(std::string_view text);

// The whole content of a saved reading for a Moon sign.
std::string SavedReadingContent(std::string_view moonSign);

// The first line of a file's content: up to the first CR or LF, or the end.
std::string_view FirstLine(std::string_view content) noexcept;

// The Moon sign a saved reading holds, when its first line unscrambles to
// one of the twelve sign names.
std::optional<std::string> MoonSignOfSavedReading(std::string_view content);

// A chosen file name passes when its last three characters are exactly "vss".
bool HasSavedReadingExtension(std::string_view path) noexcept;

}  // namespace app
