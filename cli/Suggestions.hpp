#pragma once
// Names as people type them: the closest of a list of names to a misspelt
// one, and the Moon signs under the names they are commonly written with.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The name of `names` a typing slip away from `typed` (a few letters left
// out, added, swapped or changed, or `typed` its start), or empty.
std::string ClosestName(std::string_view typed, const std::vector<std::string>& names);

// The sign (0 = Mesha ... 11 = Meena) a name stands for: the program's
// Sanskrit names, their common spellings (Karka, Kark, Tula, Dhanu, Dhanush,
// Meen, Kumbh...) and the English names, in any case.
std::optional<int> SignFromName(std::string_view name);

}  // namespace cli
