#include "atlas/Fold.hpp"

#include <array>
#include <cstdint>

namespace atlas {
namespace {

// Base letters of U+00C0..U+017F, lower case, sixteen code points a line;
// a blank for the multiplication and division signs.
// clang-format off
constexpr std::string_view LatinBase =
    "aaaaaaaceeeeiiii"   // U+00C0 À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "dnooooo ouuuuyts"   // U+00D0 Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "aaaaaaaceeeeiiii"   // U+00E0 à á â ã ä å æ ç è é ê ë ì í î ï
    "dnooooo ouuuuyty"   // U+00F0 ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "aaaaaaccccccccdd"   // U+0100 Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
    "ddeeeeeeeeeegggg"   // U+0110 Đ đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "gggghhhhiiiiiiii"   // U+0120 Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
    "iiiijjkkklllllll"   // U+0130 İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "lllnnnnnnnnnoooo"   // U+0140 ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "oooorrrrrrssssss"   // U+0150 Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "ssttttttuuuuuuuu"   // U+0160 Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
    "uuuuwwyyyzzzzzzs";  // U+0170 Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
// clang-format on
constexpr char32_t LatinBaseFirst = 0xC0;

// Decodes one UTF-8 sequence at text[i]; a broken sequence gives its first
// byte as a code point of its own.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return lead;
    }
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

bool IsApostrophe(char32_t c) { return c == U'\'' || c == U'`' || c == U'\u2019' || c == U'\u02BC' || c == U'\u02BB'; }

}  // namespace

std::string FoldName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool blank = false;  // a separator is owed before the next letter
    const auto put = [&](char c) {
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = Decode(utf8, i);
        if (c < 0x80) {
            const char a = static_cast<char>(c);
            if (a >= 'A' && a <= 'Z') put(static_cast<char>(a - 'A' + 'a'));
            else if ((a >= 'a' && a <= 'z') || (a >= '0' && a <= '9')) put(a);
            else if (!IsApostrophe(c)) blank = true;
        } else if (c >= LatinBaseFirst && c < LatinBaseFirst + LatinBase.size()) {
            const char base = LatinBase[c - LatinBaseFirst];
            if (base == ' ') blank = true;
            else put(base);
        } else if (IsApostrophe(c)) {
        } else if (c == 0xA0 || (c >= 0x2000 && c <= 0x206F)) {
            blank = true;  // no-break space, dashes and other general punctuation
        } else {
            if (blank && !out.empty()) out += ' ';
            blank = false;
            out.append(utf8.substr(start, i - start));
        }
    }
    return out;
}

}  // namespace atlas
