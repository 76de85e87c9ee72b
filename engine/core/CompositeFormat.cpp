/*
 * Expands numbered holes in one pass over the text, copying plain characters and turning doubled
 * braces into single ones. The first malformed brace or hole ends the pass with nullopt, so no
 * partly filled text is returned.
 */
#include "engine/core/CompositeFormat.h"

#include <cctype>

namespace engine {

std::optional<std::string> FormatComposite(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 >= format.size() || format[i + 1] != '}') return std::nullopt;
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos || close == i + 1) return std::nullopt;
        size_t index = 0;
        for (size_t k = i + 1; k < close; ++k) {
            const auto d = static_cast<unsigned char>(format[k]);
            // The range test on each digit keeps a long number from overflowing: with 2 arguments,
            // "{999}" stops at its second digit, as 9 is already past 2.
            if (!std::isdigit(d) || index > args.size()) return std::nullopt;
            index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (index >= args.size()) return std::nullopt;
        out += args[index];
        i = close;
    }
    return out;
}

}  // namespace engine
