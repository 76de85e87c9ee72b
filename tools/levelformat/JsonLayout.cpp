/*
 * Turns a JSON value into text by trying each value on one line first and breaking it into one
 * member per line only when that line is too long. Layout starts the recursion at column zero,
 * Append decides anew for each nested value, and Inline supplies the one-line form that is both
 * measured and written.
 */
#include "tools/levelformat/JsonLayout.h"

namespace levelformat {

namespace {

using engine::Json;

// Bytes that are not valid UTF-8 are replaced, where the library's default handler would throw.
std::string Scalar(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Inline(const Json& v) {
    if (!v.is_structured()) return Scalar(v);
    const bool object = v.is_object();
    std::string out = object ? "{" : "[";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (object) out += Scalar(Json(it.key())) + ": ";
        out += Inline(it.value());
    }
    return out + (object ? "}" : "]");
}

// Characters as a reader counts them: UTF-8 continuation bytes take no column.
size_t Columns(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Appends `v`, whose line already holds `used` columns and will get `trailing` more after it.
void Append(const Json& v, size_t indent, size_t used, size_t trailing, size_t width, std::string& out) {
    const std::string flat = Inline(v);
    // A scalar or an empty list goes out flat even past the width, since it has no members to
    // break over lines.
    if (!v.is_structured() || v.empty() || used + Columns(flat) + trailing <= width) {
        out += flat;
        return;
    }
    const bool object = v.is_object();
    out += object ? "{\n" : "[\n";
    const std::string pad(indent + 2, ' ');
    size_t left = v.size();
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string key = object ? Scalar(Json(it.key())) + ": " : "";
        out += pad + key;
        // The comma is reserved before the member is laid out: at width 120, a member ending in
        // column 120 stays flat only if it is the last.
        const size_t comma = --left > 0 ? 1 : 0;
        Append(it.value(), indent + 2, pad.size() + Columns(key), comma, width, out);
        out += comma ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string Layout(const Json& value, int width) {
    std::string out;
    Append(value, 0, 0, 0, static_cast<size_t>(width), out);
    return out + "\n";
}

}  // namespace levelformat
