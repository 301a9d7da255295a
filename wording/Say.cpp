/*
 * Copies the template for the Id out of Sentences, swapping each %1 to %9 for its argument.
 */
#include "wording/Say.hpp"

namespace wording {

std::string_view Template(Id id) noexcept { return Sentences[static_cast<std::size_t>(id)].English; }

std::string Say(Id id, std::initializer_list<std::string_view> arguments) {
    const std::string_view text = Template(id);
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        // Only one digit is read, so %10 is the first argument followed by 0; %0 and a lone % stay
        // as written.
        if (c == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[k + 1] - '1');
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                ++k;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace wording
