/*
 * Turns HTML hex colour text into a Color in two passes: every character is checked first, so the
 * conversion cannot meet a bad digit and `out` is written only on success.
 */
#include "engine/core/HtmlColor.h"

#include <array>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool TryParseHtmlString(std::string_view text, Color& out) {
    if (text.size() < 2 || text.front() != '#') return false;
    const std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    for (char c : hex)
        if (HexDigit(c) < 0) return false;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
    // For "#80ff0040" there are four channels: the first is 8 * 16 + 0 = 128, about 0.502, and
    // alpha is 64, about 0.251.
    for (size_t i = 0; i < channels; ++i) {
        // A short digit stands for itself twice: "#f80" is "#ff8800".
        const int value = shortForm ? HexDigit(hex[i]) * 17 : HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
        v[i] = static_cast<float>(value) / 255.0f;
    }
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace engine
