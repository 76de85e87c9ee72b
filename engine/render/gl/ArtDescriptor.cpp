// Art ids: one string names a picture, so data and code can say which art a sprite shows.
//
//   id      := source (';' option)*
//   source  := 'emoji:' characters ['@' size]       e.g. emoji:🐱@256 (a size x size square)
//            | 'shape:' shape                        rect | roundrect | circle | ellipse | polygon | ring
//            | 'text:' words                         e.g. text:Tap here;size=48;color=#ffcc00;bold
//            | 'white'                               the 1x1 white sprite
//            | path                                  ends in .sprite.json: a composite; else a picture (PNG)
//   option  := key '=' value | flag
//
// Options (sizes and widths in pixels, angles in degrees, colours #rgb, #rgba, #rrggbb, #rrggbbaa):
//   emoji : size=N
//   shape : size=WxH | size=N, w=N, h=N, r=N (circle/ring radius), radius=N (rounded corners),
//           thickness=N (ring band), points=x,y x,y x,y (polygon, y up), fill=#.., outline=#..,
//           outlineWidth=N, gradient=#from,#to, angle=deg
//   text  : size=N, color=#.., bold (or bold=true/false)
//   any   : ppu=N (pixels per unit), pivot=x,y (0..1), border=l,b,r,t or border=N (9-slice,
//           pixels), filter=linear|nearest, wrap=clamp|repeat (repeat gives a texture of its own)
// A ';' or '\' inside text is written '\;' or '\\'.
#include "engine/render/gl/ArtDescriptor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine::gl {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Only `s` is lower-cased, so `suffix` has to be given in lower case: 'A.SPRITE.JSON' matches
// '.sprite.json', but no text could match '.JSON'.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), s.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Splits on ';' not preceded by '\', undoing the escapes.
std::vector<std::string> SplitSegments(std::string_view id) {
    // Starts with one empty segment, so even an empty id gives the caller a segment 0 to read.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        // Only '\;' and '\\' are escapes; a backslash before anything else, or at the end, is kept
        // as it stands. So 'a\;b;c\d' gives 'a;b' and 'c\d'.
        if (c == '\\' && i + 1 < id.size() && (id[i + 1] == ';' || id[i + 1] == '\\')) {
            out.back() += id[++i];
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// The whole trimmed text must be one finite number: ' 1.5 ' gives 1.5, while '12px', '+3' and an
// empty text give nothing.
std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it can't use, so the end check rejects trailing
    // text; it also accepts 'inf' and 'nan', which isfinite turns away.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Like ParseFloat for whole numbers: '2.5' fails because parsing stops at the dot, and a value too
// big for int fails through `ec`.
std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// "a,b,c" (or another separator) as floats; nothing when any part is not a number.
std::optional<std::vector<float>> ParseFloats(std::string_view s, char sep) {
    std::vector<float> out;
    while (true) {
        const auto cut = s.find(sep);
        // When no separator is left, `cut` is npos and substr takes the whole rest. An empty part
        // isn't a number, so '1,2,' fails as a whole rather than giving two values.
        auto v = ParseFloat(s.substr(0, cut));
        if (!v) return std::nullopt;
        out.push_back(*v);
        if (cut == std::string_view::npos) break;
        s.remove_prefix(cut + 1);
    }
    return out;
}

std::optional<bool> ParseBool(std::string_view s) {
    s = Trim(s);
    if (s == "true" || s == "1" || s == "yes") return true;
    if (s == "false" || s == "0" || s == "no") return false;
    return std::nullopt;
}

// Inverse of ParseShapeType: CanonicalArtId writes these names, so the two lists must stay in step
// for its ids to parse again.
const char* ShapeName(ShapeType t) {
    switch (t) {
        case ShapeType::Rect: return "rect";
        case ShapeType::RoundedRect: return "roundrect";
        case ShapeType::Circle: return "circle";
        case ShapeType::Ellipse: return "ellipse";
        case ShapeType::Polygon: return "polygon";
        case ShapeType::Ring: return "ring";
    }
    return "rect";
}

const char* KindName(ArtKind k) {
    switch (k) {
        case ArtKind::Picture: return "picture";
        case ArtKind::Emoji: return "emoji";
        case ArtKind::Shape: return "shape";
        case ArtKind::Text: return "text";
        case ArtKind::Composite: return "composite";
        case ArtKind::White: return "white";
    }
    return "?";
}

// Clamps each channel to 0..1, then rounds to a byte, so 0.5 becomes 127.5, then 128, written
// '80'. Alpha is written even when opaque, so '#fff' and '#ffffffff' come out the same.
std::string Hex(Color c) {
    auto b = [](float v) { return static_cast<unsigned>(std::lround(math::Clamp01(v) * 255.0f)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b), b(c.a));
}

// Reverse of the unescaping in SplitSegments: 'a;b' becomes 'a\;b', which splits back into the one
// segment 'a;b'.
std::string Escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == ';' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Applies one option; returns an error line or empty.
std::string ApplyOption(ArtDescriptor& desc, std::string_view key, std::optional<std::string_view> value) {
    auto need = [&]() -> std::string_view { return value ? *value : std::string_view(); };
    auto bad = [&](std::string_view what) { return fmt::format("option '{}={}': expected {}", key, need(), what); };
    // Options every kind takes.
    if (key == "ppu") {
        // Here and below, a value is checked before it is stored, so a rejected option leaves the
        // earlier or default setting in place.
        auto v = ParseFloat(need());
        if (!v || *v <= 0) return bad("a positive number");
        desc.sprite.pixelsPerUnit = *v;
        return {};
    }
    if (key == "pivot") {
        auto v = ParseFloats(need(), ',');
        if (!v || v->size() != 2) return bad("x,y");
        desc.sprite.pivot = Vector2((*v)[0], (*v)[1]);
        return {};
    }
    if (key == "border") {
        auto v = ParseFloats(need(), ',');
        if (!v || (v->size() != 1 && v->size() != 4)) return bad("l,b,r,t or one number");
        const auto& f = *v;
        desc.sprite.border = f.size() == 1 ? Vector4(f[0]) : Vector4(f[0], f[1], f[2], f[3]);
        return {};
    }
    if (key == "filter") {
        if (need() == "linear") desc.sprite.filter = FilterMode::Linear;
        else if (need() == "nearest") desc.sprite.filter = FilterMode::Nearest;
        else return bad("linear or nearest");
        return {};
    }
    if (key == "wrap") {
        if (need() == "clamp") desc.sprite.wrap = WrapMode::Clamp;
        else if (need() == "repeat") desc.sprite.wrap = WrapMode::Repeat;
        else return bad("clamp or repeat");
        return {};
    }

    // Past this point the keys depend on the kind. Picture, composite and white art have no
    // options of their own, so they fall through to the last return with this message.
    const std::string notHere = fmt::format("option '{}' does not apply to {} art", key, KindName(desc.kind));
    if (desc.kind == ArtKind::Emoji) {
        if (key != "size") return notHere;
        auto v = ParseInt(need());
        if (!v || *v <= 0) return bad("a positive whole number");
        desc.emojiSize = *v;
        return {};
    }
    if (desc.kind == ArtKind::Text) {
        TextSpec& t = desc.text;
        if (key == "size") {
            auto v = ParseInt(need());
            if (!v || *v <= 0) return bad("a positive whole number");
            t.size = *v;
        } else if (key == "color") {
            auto c = ParseHexColor(need());
            if (!c) return bad("a colour like #ff8800");
            t.color = *c;
        } else if (key == "bold") {
            // A bare 'bold' has no value and means true; 'bold=' has an empty one and is an error.
            auto b = value ? ParseBool(*value) : std::optional<bool>(true);
            if (!b) return bad("true or false");
            t.bold = *b;
        } else {
            return notHere;
        }
        return {};
    }
    if (desc.kind == ArtKind::Shape) {
        ShapeSpec& s = desc.shape;
        if (key == "size") {
            // '200x100' splits at the 'x' into 200 and 100; with no 'x', substr takes the whole
            // text and the height copies the width, so '64' means 64x64.
            const auto x = need().find('x');
            auto w = ParseFloat(need().substr(0, x));
            auto h = x == std::string_view::npos ? w : ParseFloat(need().substr(x + 1));
            if (!w || !h || *w <= 0 || *h <= 0) return bad("WxH or one positive number");
            s.size = {*w, *h};
        } else if (key == "w" || key == "h" || key == "r") {
            // These edit the size in place, so order matters: 'size=100x50;w=20' gives 20x50, but
            // 'w=20;size=100x50' gives 100x50. A radius sets both sides to the diameter, so 'r=50'
            // gives 100x100.
            auto v = ParseFloat(need());
            if (!v || *v <= 0) return bad("a positive number");
            if (key == "w") s.size.x = *v;
            else if (key == "h") s.size.y = *v;
            else s.size = Vector2(2.0f * *v);
        } else if (key == "radius" || key == "thickness" || key == "outlineWidth" || key == "angle") {
            auto v = ParseFloat(need());
            if (!v) return bad("a number");
            // A NaN would slip through the comparisons in ArtNumberProblem; ParseFloat has already
            // ruled it out.
            if (const std::string range = ArtNumberProblem(key, *v); !range.empty()) return bad(range);
            if (key == "radius") s.cornerRadius = *v;
            else if (key == "thickness") s.thickness = *v;
            else if (key == "outlineWidth") s.outlineWidth = *v;
            else s.gradientAngle = *v;
        } else if (key == "fill" || key == "outline") {
            auto c = ParseHexColor(need());
            if (!c) return bad("a colour like #ff8800");
            (key == "fill" ? s.fill : s.outline) = *c;
        } else if (key == "gradient") {
            const auto comma = need().find(',');
            auto a = ParseHexColor(need().substr(0, comma));
            // Without a comma there is no second colour. The test also keeps `comma + 1` from
            // wrapping round to 0, which would read the first colour twice.
            auto b = comma == std::string_view::npos ? std::nullopt : ParseHexColor(need().substr(comma + 1));
            if (!a || !b) return bad("two colours, #from,#to");
            s.gradient = true;
            s.gradientFrom = *a;
            s.gradientTo = *b;
        } else if (key == "points") {
            std::vector<Vector2> pts;
            std::string_view rest = Trim(need());
            while (!rest.empty()) {
                const auto sp = rest.find(' ');
                auto xy = ParseFloats(rest.substr(0, sp), ',');
                if (!xy || xy->size() != 2) return bad("pairs x,y separated by spaces");
                pts.emplace_back((*xy)[0], (*xy)[1]);
                // Trimming the rest lets several spaces separate two pairs. In '0,0  10,0 5,8' the
                // cut after '0,0' leaves '10,0 5,8'.
                rest = sp == std::string_view::npos ? std::string_view() : Trim(rest.substr(sp + 1));
            }
            if (pts.size() < 3) return bad("at least three points");
            s.points = std::move(pts);
        } else {
            return notHere;
        }
        return {};
    }
    return notHere;
}

}  // namespace

std::optional<ShapeType> ParseShapeType(std::string_view s) {
    if (s == "rect") return ShapeType::Rect;
    if (s == "roundrect") return ShapeType::RoundedRect;
    if (s == "circle") return ShapeType::Circle;
    if (s == "ellipse") return ShapeType::Ellipse;
    if (s == "polygon") return ShapeType::Polygon;
    if (s == "ring") return ShapeType::Ring;
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    text = Trim(text);
    if (text.size() < 2 || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Digits past the eighth aren't read, which keeps the index inside the array; the switch then
    // refuses such lengths, as it does 1, 2, 5 and 7.
    int v[8];
    for (std::size_t i = 0; i < text.size() && i < 8; ++i)
        if ((v[i] = nibble(text[i])) < 0) return std::nullopt;
    switch (text.size()) {
        // Dividing one digit by 15 equals writing it twice: 8/15 is 136/255, the value of '88', so
        // '#f80' and '#ff8800' give the same colour.
        case 3: return Color(v[0] / 15.0f, v[1] / 15.0f, v[2] / 15.0f, 1.0f);
        case 4: return Color(v[0] / 15.0f, v[1] / 15.0f, v[2] / 15.0f, v[3] / 15.0f);
        case 6: return Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f, 1.0f);
        case 8:
            return Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f,
                         (v[6] * 16 + v[7]) / 255.0f);
        default: return std::nullopt;
    }
}

std::string ArtNumberProblem(std::string_view key, float value) {
    // Finite values only reach here; the bounds keep every later cast and size defined.
    if (key == "angle") {
        if (value < -kMaxArtAngle || value > kMaxArtAngle)
            return fmt::format("a number from {} to {} (degrees)", -kMaxArtAngle, kMaxArtAngle);
    } else if (value < 0 || value > kMaxArtSide) {
        return fmt::format("a number from 0 to {} (pixels)", kMaxArtSide);
    }
    return {};
}

std::string ArtSizeProblem(const ArtDescriptor& desc) {
    auto over = [](float v) { return !(v <= kMaxArtSide); };  // NaN counts as over
    switch (desc.kind) {
        case ArtKind::Emoji:
            if (over(static_cast<float>(desc.emojiSize)))
                return fmt::format("emoji size {} is over the {} pixel bound", desc.emojiSize, kMaxArtSide);
            break;
        case ArtKind::Text:
            if (over(static_cast<float>(desc.text.size)))
                return fmt::format("text size {} is over the {} pixel bound", desc.text.size, kMaxArtSide);
            break;
        case ArtKind::Shape: {
            const ShapeSpec& s = desc.shape;
            Vector2 size = s.size;
            if (s.type == ShapeType::Polygon && !s.points.empty()) {
                // A polygon is measured by the box around its corners, not by `size`: (-10,0),
                // (50,0) and (20,40) make 60 by 40.
                Vector2 lo = s.points[0], hi = s.points[0];
                for (const Vector2& q : s.points) lo = glm::min(lo, q), hi = glm::max(hi, q);
                size = hi - lo;
            }
            if (over(size.x) || over(size.y))
                return fmt::format("shape of {}x{} pixels is over the {} pixel bound a side", size.x, size.y,
                                   kMaxArtSide);
            break;
        }
        default: break;
    }
    return {};
}

// Works in three steps: the source picks the kind, the options fill in the fields, then the result
// is checked as a whole. A descriptor can come back together with errors, since a bad option is
// noted and skipped; test the return value, not `errors`, for failure.
std::optional<ArtDescriptor> ParseArtId(std::string_view id, std::vector<std::string>& errors) {
    const std::vector<std::string> segments = SplitSegments(id);
    // A view into `segments`, which must stay alive and unchanged while this and the option views
    // below are in use.
    const std::string_view source = Trim(segments[0]);
    ArtDescriptor desc;
    if (source.empty()) {
        errors.push_back("empty art id");
        return std::nullopt;
    }
    if (source.starts_with("emoji:")) {
        desc.kind = ArtKind::Emoji;
        std::string_view chars = source.substr(6);
        // The last '@' starts a size only when a positive whole number follows; otherwise it stays
        // part of the characters. 'emoji:@' means '@' at the default size, and 'emoji:@@64' means
        // '@' at 64.
        const auto at = chars.rfind('@');
        if (at != std::string_view::npos) {
            auto size = ParseInt(chars.substr(at + 1));
            if (size && *size > 0) {
                desc.emojiSize = *size;
                chars = chars.substr(0, at);
            }
        }
        desc.emoji = std::string(Trim(chars));
        if (desc.emoji.empty()) {
            errors.push_back("emoji art without characters");
            return std::nullopt;
        }
    } else if (source.starts_with("shape:")) {
        desc.kind = ArtKind::Shape;
        auto type = ParseShapeType(Trim(source.substr(6)));
        if (!type) {
            errors.push_back(fmt::format("unknown shape '{}' (rect, roundrect, circle, ellipse, polygon, ring)",
                                         source.substr(6)));
            return std::nullopt;
        }
        desc.shape.type = *type;
    } else if (source.starts_with("text:")) {
        desc.kind = ArtKind::Text;
        // Cut from the untrimmed segment, so 'text: Hi ' keeps both spaces; searching for the
        // colon also copes with spaces before 'text:'.
        desc.text.text = segments[0].substr(segments[0].find(':') + 1);  // spaces in text are kept
        if (desc.text.text.empty()) {
            errors.push_back("text art without text");
            return std::nullopt;
        }
    } else if (source == "white") {
        desc.kind = ArtKind::White;
    } else {
        const auto colon = source.find(':');
        const auto slash = source.find('/');
        // A colon before any slash is taken for a source kind, so 'sound:x' is refused, while
        // 'art/a:b.png' is a path.
        if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) {
            errors.push_back(fmt::format("unknown art source '{}' (emoji:, shape:, text:, white or a path)",
                                         source.substr(0, colon + 1)));
            return std::nullopt;
        }
        desc.kind = EndsWithNoCase(source, ".sprite.json") ? ArtKind::Composite : ArtKind::Picture;
        desc.path = std::string(source);
    }

    for (std::size_t i = 1; i < segments.size(); ++i) {
        const std::string_view seg = Trim(segments[i]);
        if (seg.empty()) continue;
        // Splits at the first '=', so later ones belong to the value. With no '=', substr keeps
        // the whole segment as the key and `value` stays unset.
        const auto eq = seg.find('=');
        const std::string_view key = Trim(seg.substr(0, eq));
        std::optional<std::string_view> value;
        if (eq != std::string_view::npos) value = Trim(seg.substr(eq + 1));
        if (!value && key != "bold") {
            errors.push_back(fmt::format("option '{}' has no value", key));
            continue;
        }
        std::string err = ApplyOption(desc, key, value);
        if (!err.empty()) errors.push_back(std::move(err));
    }
    // Has to wait for the options, as the corners arrive in one. A malformed 'points' gives two
    // lines: its own error, then this fatal one.
    if (desc.kind == ArtKind::Shape && desc.shape.type == ShapeType::Polygon && desc.shape.points.size() < 3) {
        errors.push_back("polygon shape without points (points=x,y x,y x,y)");
        return std::nullopt;
    }
    // Runs last because the size can come from the emoji's '@' or from several options, and those
    // were only checked for being positive.
    if (std::string tooLarge = ArtSizeProblem(desc); !tooLarge.empty()) {
        errors.push_back(std::move(tooLarge));
        return std::nullopt;
    }
    return desc;
}

// Writes defaults out and fixes the order, so 'shape:circle;r=50' and
// 'shape:circle;fill=#fff;size=100' both become 'shape:circle;size=100x100;fill=#ffffffff'. A new
// descriptor field that changes the picture must be added here too, or ids that differ in it would
// share a spelling.
std::string CanonicalArtId(const ArtDescriptor& desc) {
    std::string out;
    switch (desc.kind) {
        case ArtKind::White: out = "white"; break;
        case ArtKind::Picture:
        case ArtKind::Composite: out = Escape(desc.path); break;
        // The size is always written, so the '@' in front of it is the last one and an '@' among
        // the characters survives parsing.
        case ArtKind::Emoji: out = fmt::format("emoji:{}@{}", Escape(desc.emoji), desc.emojiSize); break;
        case ArtKind::Text:
            out = fmt::format("text:{};size={};color={}{}", Escape(desc.text.text), desc.text.size,
                              Hex(desc.text.color), desc.text.bold ? ";bold" : "");
            break;
        case ArtKind::Shape: {
            const ShapeSpec& s = desc.shape;
            out = fmt::format("shape:{};size={}x{};fill={}", ShapeName(s.type), s.size.x, s.size.y, Hex(s.fill));
            // Radius, thickness and points are written only for the shape named in the test, so
            // 'shape:rect;radius=8' comes out the same as 'shape:rect'.
            if (s.type == ShapeType::RoundedRect) out += fmt::format(";radius={}", s.cornerRadius);
            if (s.type == ShapeType::Ring) out += fmt::format(";thickness={}", s.thickness);
            if (s.type == ShapeType::Polygon) {
                out += ";points=";
                for (std::size_t i = 0; i < s.points.size(); ++i)
                    out += fmt::format("{}{},{}", i ? " " : "", s.points[i].x, s.points[i].y);
            }
            // A zero-width outline draws nothing, so its colour is left out and can't split one
            // picture over two ids.
            if (s.outlineWidth > 0) out += fmt::format(";outline={};outlineWidth={}", Hex(s.outline), s.outlineWidth);
            if (s.gradient)
                out += fmt::format(";gradient={},{};angle={}", Hex(s.gradientFrom), Hex(s.gradientTo), s.gradientAngle);
            break;
        }
    }
    const SpriteSettings& o = desc.sprite;
    // Sprite settings go in only when set: unset leaves the choice to the source or the defaults,
    // which differs from spelling a value out.
    if (o.pixelsPerUnit) out += fmt::format(";ppu={}", *o.pixelsPerUnit);
    if (o.pivot) out += fmt::format(";pivot={},{}", o.pivot->x, o.pivot->y);
    if (o.border) out += fmt::format(";border={},{},{},{}", o.border->x, o.border->y, o.border->z, o.border->w);
    if (o.filter) out += *o.filter == FilterMode::Nearest ? ";filter=nearest" : ";filter=linear";
    if (o.wrap) out += *o.wrap == WrapMode::Repeat ? ";wrap=repeat" : ";wrap=clamp";
    return out;
}

}  // namespace engine::gl
