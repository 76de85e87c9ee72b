/*
 * Reads JSON text into a tree of JsonValue and writes such a tree back as compact text. ParseJson
 * runs a Parser, whose methods call each other by the first character of a value and share one
 * read position. The first failure stores a reason and returns false up through the callers, and
 * ParseDocument adds the line and column where reading stopped. Serialize walks the finished tree
 * with SerializeTo and needs nothing from the parser.
 */
#include "tools/soundsynth/Json.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace soundsynth {

namespace {

// Nesting deeper than this is refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 64;

// Good for one document: the position only moves forward and is not reset. The parser holds a
// view, so the text must outlive it.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Fills `error` only on failure, and `out` may then hold the part read so far. One value is
    // the whole document, so "1 2" is refused at the 2.
    bool ParseDocument(JsonValue& out, std::string& error) {
        SkipSpace();
        if (!ParseValue(out, 0)) {
            error = Where() + ": " + error_;
            return false;
        }
        SkipSpace();
        if (pos_ != text_.size()) {
            error_ = "unexpected text after the value";
            error = Where() + ": " + error_;
            return false;
        }
        return true;
    }

private:
    // Returning false lets a caller report and leave in one statement. A later call replaces the
    // reason, which ParseString uses to give a bad low surrogate its own message.
    bool Fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    std::string Where() const {
        int line = 1, column = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Moves on only when the whole word matches, so callers can try one word after another. It
    // does not look at what follows: in "truex" the word is taken and the caller then stumbles
    // over the x.
    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool ParseValue(JsonValue& out, int depth) {
        // The outermost value has depth 0, so 65 nested arrays are accepted if the innermost is
        // empty, and any value inside that one is refused.
        if (depth > kMaxDepth) return Fail("nesting is too deep");
        if (pos_ >= text_.size()) return Fail("unexpected end of text");
        const char c = text_[pos_];
        if (c == '{') return ParseObject(out, depth);
        if (c == '[') return ParseArray(out, depth);
        if (c == '"') {
            out.kind = JsonValue::Kind::String;
            return ParseString(out.string);
        }
        if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(out);
        if (Literal("true")) {
            out.kind = JsonValue::Kind::Bool;
            out.boolean = true;
            return true;
        }
        if (Literal("false")) {
            out.kind = JsonValue::Kind::Bool;
            out.boolean = false;
            return true;
        }
        if (Literal("null")) {
            out.kind = JsonValue::Kind::Null;
            return true;
        }
        return Fail(std::string("unexpected character '") + c + "'");
    }

    bool ParseObject(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Object;
        ++pos_;  // {
        SkipSpace();
        // An empty object is accepted only here. After a comma the loop demands another key, so
        // {"a":1,} fails with "expected a key in quotes".
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a key in quotes");
            std::string key;
            if (!ParseString(key)) return false;
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':' after the key");
            ++pos_;
            SkipSpace();
            JsonValue value;
            if (!ParseValue(value, depth + 1)) return false;
            // emplace does not overwrite, so a repeated key shows as a failed insertion. The key
            // is passed as a copy because the message still needs it.
            if (!out.object.emplace(key, std::move(value)).second) return Fail("duplicate key \"" + key + "\"");
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    bool ParseArray(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Array;
        ++pos_;  // [
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            JsonValue value;
            // After a comma a value must follow, so "[1,]" fails at the bracket as an unexpected
            // character.
            if (!ParseValue(value, depth + 1)) return false;
            out.array.push_back(std::move(value));
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    // Writes a code point as one to four bytes, the lead byte giving the length and each following
    // byte carrying six bits. U+20AC takes the three-byte branch and becomes E2 82 AC.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool ParseHex4(unsigned& out) {
        // Checked once in front, so the four reads below stay inside the text.
        if (pos_ + 4 > text_.size()) return Fail("a \\u escape needs four hex digits");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            out <<= 4;
            if (h >= '0' && h <= '9') out |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') out |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') out |= static_cast<unsigned>(h - 'A' + 10);
            else return Fail("a \\u escape needs four hex digits");
        }
        return true;
    }

    // Expects the position on the opening quote and leaves it after the closing one. It appends to
    // `out`, so callers pass an empty string.
    bool ParseString(std::string& out) {
        ++pos_;  // opening quote
        while (true) {
            if (pos_ >= text_.size()) return Fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return true;
            // The cast matters where char is signed: a UTF-8 byte of 0x80 or more would be
            // negative there and be taken for a control character.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return Fail("unterminated string");
            const char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!ParseHex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {  // surrogate pair
                        unsigned low = 0;
                        if (!Literal("\\u") || !ParseHex4(low) || low < 0xDC00 || low >= 0xE000)
                            return Fail("unpaired surrogate in a \\u escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        // A low half with no high half before it stands for no character and has
                        // no valid UTF-8 form.
                        return Fail("unpaired surrogate in a \\u escape");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: return Fail(std::string("unknown escape '\\") + e + "'");
            }
        }
    }

    // Checks the form by hand before converting, because strtod alone would also take forms such
    // as "inf" or hexadecimal. Called with the position on a digit or a minus sign.
    bool ParseNumber(JsonValue& out) {
        const size_t start = pos_;
        if (text_[pos_] == '-') ++pos_;
        auto digits = [&] {
            const size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            return pos_ > from;
        };
        if (!digits()) return Fail("a number needs digits");
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (!digits()) return Fail("a number needs digits after '.'");
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (!digits()) return Fail("a number needs digits in its exponent");
        }
        // strtod needs a terminating zero, which a view into the text does not have.
        const std::string literal(text_.substr(start, pos_ - start));
        // strtod sets errno on a range error but does not clear it on success, so an old value
        // would look like a failure.
        errno = 0;
        char* end = nullptr;
        const double value = std::strtod(literal.c_str(), &end);
        // Refuses a literal that was not converted to its end and one too large for a double, such
        // as 1e999.
        if (end != literal.c_str() + literal.size() || errno == ERANGE || !std::isfinite(value))
            return Fail("number out of range");
        out.kind = JsonValue::Kind::Number;
        out.number = value;
        return true;
    }

    std::string_view text_;
    // The next byte to read, never beyond the end of the text; after a failure it marks the place
    // that Where reports.
    size_t pos_ = 0;
    std::string error_;
};

void SerializeString(const std::string& s, std::string& out) {
    out += '"';
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

void SerializeTo(const JsonValue& v, std::string& out) {
    switch (v.kind) {
        case JsonValue::Kind::Null: out += "null"; break;
        case JsonValue::Kind::Bool: out += v.boolean ? "true" : "false"; break;
        case JsonValue::Kind::Number: {
            char buf[32];
            // Gives the shortest digits that read back as the same double, whatever the locale:
            // 0.1 is written as 0.1. The shortest form of a double fits in the 32 bytes.
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.number);
            out.append(buf, ec == std::errc() ? end : buf);
            break;
        }
        case JsonValue::Kind::String: SerializeString(v.string, out); break;
        case JsonValue::Kind::Array: {
            out += '[';
            for (size_t i = 0; i < v.array.size(); ++i) {
                if (i) out += ',';
                SerializeTo(v.array[i], out);
            }
            out += ']';
            break;
        }
        case JsonValue::Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : v.object) {
                if (!first) out += ',';
                first = false;
                SerializeString(key, out);
                out += ':';
                SerializeTo(value, out);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

// Returns null both for a missing key and for a value that is not an object, so callers need not
// test the kind first. A key holding JSON null gives a real pointer to a Null value. The pointer
// leads into this object and ends with it.
const JsonValue* JsonValue::Find(const std::string& key) const {
    if (kind != Kind::Object) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

std::string JsonValue::Serialize() const {
    std::string out;
    SerializeTo(*this, out);
    return out;
}

bool ParseJson(std::string_view text, JsonValue& out, std::string& error) {
    // Clears a value that is being reused; otherwise ParseArray would append to its old elements
    // and old keys would count as duplicates.
    out = JsonValue{};
    Parser parser(text);
    return parser.ParseDocument(out, error);
}

}  // namespace soundsynth
