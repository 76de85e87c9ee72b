/*
 * Goes through the JSON text string by string, first finding where a string ends and whether
 * SequenceLength rejects a byte in it, then rewriting it only if so. What follows the closing
 * quote decides the repair: a colon marks a key, anything else a value. Text between repairs is
 * copied in whole stretches, tracked by one offset.
 */
#include "engine/platform/JsonUtf8.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at s[i] (no overlongs, surrogates or code points past
// U+10FFFF), or 0.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    // Lead bytes C0 and C1 could only start overlong forms, so the range begins at C2.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // Only the second byte has a narrowed range: after E0, E0 80 80 would be overlong; after
        // ED, A0 and up would be surrogates.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

Utf8Repairs RepairInvalidUtf8(std::string& text) {
    Utf8Repairs done;
    std::string out;
    size_t copied = 0;  // text[0, copied) is in `out` already
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        // Find the string's end and whether it holds a bad byte.
        size_t end = i + 1;
        bool bad = false;
        while (end < text.size() && text[end] != '"') {
            if (text[end] == '\\') {
                // This may step past the end of the text after a final backslash, which the check
                // below the loop catches.
                end += 2;
                continue;
            }
            const size_t n = SequenceLength(text, end);
            if (n == 0) {
                bad = true;
                // Moving one byte at a time keeps the closing quote visible: in E2 82 followed by
                // a quote, both bytes count as bad and the quote still ends the string.
                ++end;
            } else {
                end += n;
            }
        }
        if (end >= text.size()) break;  // unterminated: the parser reports the file
        if (bad) {
            size_t next = end + 1;
            while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
                ++next;
            out.append(text, copied, i - copied);
            // A key has to stay a string, since null before a colon is not valid JSON.
            if (next < text.size() && text[next] == ':') {
                ++done.keys;
                out += '"';
                for (size_t k = i + 1; k < end;) {
                    if (text[k] == '\\') {
                        out.append(text, k, 2);
                        k += 2;
                        continue;
                    }
                    const size_t n = SequenceLength(text, k);
                    if (n == 0) {
                        out += kReplacement;
                        ++k;
                    } else {
                        out.append(text, k, n);
                        k += n;
                    }
                }
                out += '"';
            } else {
                ++done.values;
                out += "null";
            }
            // The original closing quote is skipped, as either branch has already written its own
            // ending.
            copied = end + 1;
        }
        // Continues after the closing quote, which would otherwise be taken for the start of
        // another string.
        i = end;
    }
    if (done.values + done.keys == 0) return done;
    out.append(text, copied, std::string::npos);
    text = std::move(out);
    return done;
}

}  // namespace engine
