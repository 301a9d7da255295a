#pragma once
// The search form of a name: lower case, accents taken off the Latin
// letters, apostrophes dropped, every other mark a single blank.

#include <string>
#include <string_view>

namespace atlas {

// "São Paulo" -> "sao paulo"; "St. John's" -> "st johns";
// "Winston-Salem" -> "winston salem". Letters of other scripts stay as they
// are (their UTF-8 bytes are copied).
std::string FoldName(std::string_view utf8);

}  // namespace atlas
