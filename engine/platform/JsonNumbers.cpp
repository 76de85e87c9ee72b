/*
 * Walks the JSON text once, tracking whether it is inside a string, and tries std::from_chars on
 * each number token outside strings. That call gives one error code for both too large and too
 * small, so Magnitude settles which it was from the token's characters alone. Replacements are
 * built in a second buffer that takes the caller's place only if something changed.
 */
#include "engine/platform/JsonNumbers.h"

#include <charconv>
#include <climits>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Decimal order of magnitude of a number token (1 for 1..9.99, 3 for 100..999, -1 for 0.01..0.099),
// so a value out of a double's range can be told overflow (> 0) from underflow (which reads as 0).
long long Magnitude(std::string_view token) {
    const size_t e = token.find_first_of("eE");
    const std::string_view mantissa = token.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = token.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        // The sign is stripped by hand because std::from_chars does not accept a leading '+'.
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // std::from_chars leaves its output untouched when out of range, so the exponent would
        // stay 0; a quarter of the limit leaves room to negate it and add the order.
        if (ec == std::errc::result_out_of_range) exponent = LLONG_MAX / 4;
        if (negative) exponent = -exponent;
    }
    const size_t dot = mantissa.find('.');
    const size_t intEnd = dot == std::string_view::npos ? mantissa.size() : dot;
    long long order = 0;
    bool found = false;
    for (size_t i = 0; i < mantissa.size() && !found; ++i) {
        if (!IsDigit(mantissa[i]) || mantissa[i] == '0') continue;
        found = true;
        // For "0.05e400", intEnd is 1 and the 5 is at i = 3, giving -1, and 399 with the exponent:
        // an overflow.
        order = i < intEnd ? static_cast<long long>(intEnd - i) : -static_cast<long long>(i - intEnd) + 1;
    }
    return found ? order + exponent : LLONG_MIN;
}

}  // namespace

int NullOverflowingNumbers(std::string& text) {
    int replaced = 0;
    std::string out;
    bool inString = false;
    size_t copied = 0;  // text[0, copied) is in `out` already
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (!(c == '-' || IsDigit(c))) continue;
        size_t end = i + 1;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        const std::string_view token(text.data() + i, end - i);
        double value = 0;
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec == std::errc::result_out_of_range && Magnitude(token) > 0) {
            out.append(text, copied, i - copied);
            out += "null";
            copied = end;
            ++replaced;
        }
        // The loop's ++i then lands on the first character after the token.
        i = end - 1;
    }
    if (replaced == 0) return 0;
    out.append(text, copied, std::string::npos);
    text = std::move(out);
    return replaced;
}

}  // namespace engine
