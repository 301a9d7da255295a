#pragma once
// A sentence of the table filled with its arguments.

#include <initializer_list>
#include <string>
#include <string_view>

#include "wording/Sentences.hpp"

namespace wording {

// The sentence `id` with %1, %2, ... replaced by the arguments in turn; a
// placeholder without an argument is left as it stands.
std::string Say(Id id, std::initializer_list<std::string_view> arguments = {});

// The English text of a sentence, unfilled.
std::string_view Template(Id id) noexcept;

}  // namespace wording
