// Composite pictures: `*.sprite.json` files that stack emoji, shapes, pictures and text into one
// sprite, for hint pictures and level-grid pictures.
//
// {
//   "size": [512, 512],              canvas in pixels (required, 1..4096 each)
//   "background": "#3366ff",         optional fill (#rgb, #rgba, #rrggbb, #rrggbbaa); default transparent
//   "pivot": [0.5, 0.5],             optional sprite pivot (fraction of the canvas)
//   "pixelsPerUnit": 100,            optional
//   "border": [l, b, r, t],          optional 9-slice border in pixels
//   "layers": [                      drawn in order, later layers on top
//     { "emoji": "🐱", "position": [256, 256], "size": 300, "rotation": 15, "opacity": 1 },
//     { "shape": "rect", "position": [256, 100], "size": [400, 80], "fill": "#ff0000" },
//     { "shape": "roundrect", "radius": 12, "outline": "#000000", "outlineWidth": 4, ... },
//     { "shape": "ring", "thickness": 10, ... }, { "shape": "circle", ... }, { "shape": "ellipse", ... },
//     { "shape": "polygon", "points": [[0, 0], [100, 0], [50, 80]], ... },
//     { "shape": "rect", "gradient": ["#ff0000", "#0000ff"], "angle": 90, ... },
//     { "png": "Sprites/star.png", "size": [64, 64] },
//     { "text": "Tap!", "fontSize": 64, "color": "#ffffff", "bold": true }
//   ]
// }
//
// Every layer takes "position" (its centre in canvas pixels, origin bottom-left, y up; default
// the canvas centre), "size" ([w, h] or one number: the box it fills; default its own size),
// "rotation" (degrees counter-clockwise) and "opacity" (0..1). An emoji fills the box's larger
// side as a square; a shape is drawn at the box size; a picture is stretched to the box; text is
// scaled to fit inside the box, keeping its proportions. Polygon points are pixels of the
// polygon's own space, y up; its picture is their bounding box. Unknown keys are reported.
#include "engine/render/gl/CompositeArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/FiniteFloat.h"

namespace engine::gl {
namespace {

using nlohmann::json;

// A JSON number that fits a float (1e39 would turn into infinity, so it is not one).
std::optional<float> ReadNumber(const json& j) {
    float f = 0;
    if (!j.is_number() || !math::ToFiniteFloat(j.get<double>(), f)) return std::nullopt;
    return f;
}

std::optional<Vector2> ReadVec2(const json& j) {
    if (auto v = ReadNumber(j)) return Vector2(*v);
    if (!j.is_array() || j.size() != 2) return std::nullopt;
    auto x = ReadNumber(j[0]), y = ReadNumber(j[1]);
    if (!x || !y) return std::nullopt;
    return Vector2(*x, *y);
}

std::optional<Color> ReadColor(const json& j) {
    if (!j.is_string()) return std::nullopt;
    return ParseHexColor(j.get<std::string>());
}

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

// Reads one layer; returns false (with errors) when it cannot be drawn.
bool ReadLayer(const json& j, int index, Vector2 canvasCentre, CompositeLayer& layer, std::vector<std::string>& errors) {
    auto err = [&](const std::string& what) { errors.push_back(fmt::format("layer {}: {}", index, what)); };
    if (!j.is_object()) {
        err("is not an object");
        return false;
    }
    const char* sources[] = {"emoji", "shape", "png", "text"};
    int count = 0;
    for (const char* s : sources) count += j.contains(s) ? 1 : 0;
    if (count != 1) {
        err("needs exactly one of \"emoji\", \"shape\", \"png\", \"text\"");
        return false;
    }
    ArtDescriptor& art = layer.art;
    std::vector<const char*> allowed = {"position", "size", "rotation", "opacity"};
    if (j.contains("emoji")) {
        art.kind = ArtKind::Emoji;
        if (!j["emoji"].is_string() || j["emoji"].get<std::string>().empty()) {
            err("\"emoji\" must be a non-empty string");
            return false;
        }
        art.emoji = j["emoji"].get<std::string>();
        allowed.push_back("emoji");
    } else if (j.contains("png")) {
        art.kind = ArtKind::Picture;
        if (!j["png"].is_string()) {
            err("\"png\" must be a path string");
            return false;
        }
        art.path = j["png"].get<std::string>();
        allowed.push_back("png");
    } else if (j.contains("text")) {
        art.kind = ArtKind::Text;
        if (!j["text"].is_string() || j["text"].get<std::string>().empty()) {
            err("\"text\" must be a non-empty string");
            return false;
        }
        art.text.text = j["text"].get<std::string>();
        if (j.contains("fontSize")) {
            auto v = ReadNumber(j["fontSize"]);
            if (!v || *v < 1 || *v > kMaxArtSide)
                err(fmt::format("\"fontSize\" must be a number 1..{}", kMaxArtSide));
            else art.text.size = static_cast<int>(std::lround(*v));
        }
        if (j.contains("color")) {
            if (auto c = ReadColor(j["color"])) art.text.color = *c;
            else err("\"color\" must be a colour like \"#ff8800\"");
        }
        if (j.contains("bold")) {
            if (j["bold"].is_boolean()) art.text.bold = j["bold"].get<bool>();
            else err("\"bold\" must be true or false");
        }
        allowed.insert(allowed.end(), {"text", "fontSize", "color", "bold"});
    } else {
        art.kind = ArtKind::Shape;
        const std::string name = j["shape"].is_string() ? j["shape"].get<std::string>() : "";
        auto type = ParseShapeType(name);
        if (!type) {
            err(fmt::format("unknown shape '{}' (rect, roundrect, circle, ellipse, polygon, ring)", name));
            return false;
        }
        art.shape.type = *type;
        ShapeSpec& s = art.shape;
        for (const char* key : {"fill", "outline"}) {
            if (!j.contains(key)) continue;
            if (auto c = ReadColor(j[key])) (std::string(key) == "fill" ? s.fill : s.outline) = *c;
            else err(fmt::format("\"{}\" must be a colour like \"#ff8800\"", key));
        }
        for (const char* key : {"outlineWidth", "radius", "thickness", "angle"}) {
            if (!j.contains(key)) continue;
            const auto number = ReadNumber(j[key]);
            if (!number) {
                err(fmt::format("\"{}\" must be a number", key));
                continue;
            }
            const float v = *number;
            const std::string k = key;
            if (const std::string range = ArtNumberProblem(k, v); !range.empty()) {
                err(fmt::format("\"{}\" must be {}", key, range));
                continue;
            }
            if (k == "outlineWidth") s.outlineWidth = std::max(v, 0.0f);
            else if (k == "radius") s.cornerRadius = std::max(v, 0.0f);
            else if (k == "thickness") s.thickness = std::max(v, 0.0f);
            else s.gradientAngle = v;
        }
        if (j.contains("gradient")) {
            const json& g = j["gradient"];
            std::optional<Color> a, b;
            if (g.is_array() && g.size() == 2) {
                a = ReadColor(g[0]);
                b = ReadColor(g[1]);
            }
            if (a && b) {
                s.gradient = true;
                s.gradientFrom = *a;
                s.gradientTo = *b;
            } else {
                err("\"gradient\" must be two colours, [\"#from\", \"#to\"]");
            }
        }
        if (s.type == ShapeType::Polygon) {
            const json& pts = j.contains("points") ? j["points"] : json();
            for (const json& p : pts.is_array() ? pts : json::array()) {
                if (auto v = ReadVec2(p); v && p.is_array()) s.points.push_back(*v);
            }
            if (s.points.size() < 3 || !pts.is_array() || s.points.size() != pts.size()) {
                err("a polygon needs \"points\": [[x, y], ...] with at least three points");
                return false;
            }
        }
        allowed.insert(allowed.end(), {"shape", "fill", "outline", "outlineWidth", "radius", "thickness", "angle",
                                       "gradient", "points"});
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
            err(fmt::format("unknown key \"{}\"", it.key()));
    }
    layer.position = canvasCentre;
    if (j.contains("position")) {
        auto p = ReadVec2(j["position"]);
        if (p && j["position"].is_array()) layer.position = *p;
        else err("\"position\" must be [x, y]");
    }
    if (j.contains("size")) {
        auto sz = ReadVec2(j["size"]);
        if (sz && sz->x > 0 && sz->y > 0) layer.size = *sz;
        else err("\"size\" must be [w, h] or one positive number");
    }
    if (j.contains("rotation")) {
        if (auto v = ReadNumber(j["rotation"])) layer.rotation = *v;
        else err("\"rotation\" must be a number of degrees");
    }
    if (j.contains("opacity")) {
        if (auto v = ReadNumber(j["opacity"])) layer.opacity = math::Clamp01(*v);
        else err("\"opacity\" must be a number 0..1");
    }
    // The box a layer is drawn at is bounded like any art, so one layer cannot ask for gigabytes.
    if (layer.size && (layer.size->x > kMaxArtSide || layer.size->y > kMaxArtSide)) {
        err(fmt::format("\"size\" {}x{} is over the {} pixel bound a side; the layer is left out", layer.size->x,
                        layer.size->y, kMaxArtSide));
        return false;
    }
    if (std::string tooLarge = ArtSizeProblem(art); !tooLarge.empty()) {
        err(tooLarge + "; the layer is left out");
        return false;
    }
    return true;
}

// Premultiplied bilinear sample at picture coordinates (texel centres at +0.5); clear outside.
void Sample(const Image& img, float x, float y, float out[4]) {
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    out[0] = out[1] = out[2] = out[3] = 0;
    for (int k = 0; k < 4; ++k) {
        const int sx = x0 + (k & 1), sy = y0 + (k >> 1);
        if (sx < 0 || sy < 0 || sx >= img.width() || sy >= img.height()) continue;
        const float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        const std::uint8_t* p = img.row(sy) + sx * 4;
        for (int c = 0; c < 4; ++c) out[c] += w * p[c];
    }
}

void Over(std::uint8_t* dst, const float src[4], float opacity) {
    const float a = src[3] * opacity / 255.0f;
    for (int c = 0; c < 4; ++c) dst[c] = RoundToByte(src[c] * opacity + dst[c] * (1.0f - a));
}

}  // namespace

std::optional<CompositeSpec> ParseComposite(std::string_view text, std::vector<std::string>& errors) {
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back("not a JSON object");
        return std::nullopt;
    }
    CompositeSpec desc;
    auto size = j.contains("size") ? ReadVec2(j["size"]) : std::nullopt;
    if (!size || !j["size"].is_array() || size->x < 1 || size->y < 1 || size->x > kMaxArtSide ||
        size->y > kMaxArtSide) {
        errors.push_back(fmt::format("\"size\" must be [width, height] in pixels, 1..{} each", kMaxArtSide));
        return std::nullopt;
    }
    desc.width = static_cast<int>(std::lround(size->x));
    desc.height = static_cast<int>(std::lround(size->y));
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!IsOneOf(it.key(), {"size", "background", "pivot", "pixelsPerUnit", "border", "layers"}))
            errors.push_back(fmt::format("unknown key \"{}\"", it.key()));
    }
    if (j.contains("background")) {
        if (auto c = ReadColor(j["background"])) desc.background = *c;
        else errors.push_back("\"background\" must be a colour like \"#3366ff\"");
    }
    if (j.contains("pivot")) {
        auto p = ReadVec2(j["pivot"]);
        if (p && j["pivot"].is_array()) desc.sprite.pivot = *p;
        else errors.push_back("\"pivot\" must be [x, y]");
    }
    if (j.contains("pixelsPerUnit")) {
        auto v = ReadNumber(j["pixelsPerUnit"]);
        if (v && *v > 0) desc.sprite.pixelsPerUnit = *v;
        else errors.push_back("\"pixelsPerUnit\" must be a positive number");
    }
    if (j.contains("border")) {
        const json& b = j["border"];
        if (b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](const json& v) { return ReadNumber(v).has_value(); }))
            desc.sprite.border = Vector4(*ReadNumber(b[0]), *ReadNumber(b[1]), *ReadNumber(b[2]), *ReadNumber(b[3]));
        else errors.push_back("\"border\" must be [left, bottom, right, top]");
    }
    if (j.contains("layers")) {
        if (!j["layers"].is_array()) {
            errors.push_back("\"layers\" must be an array");
        } else {
            const Vector2 centre{desc.width * 0.5f, desc.height * 0.5f};
            int index = 0;
            for (const json& l : j["layers"]) {
                CompositeLayer layer;
                if (ReadLayer(l, index, centre, layer, errors)) desc.layers.push_back(std::move(layer));
                ++index;
            }
        }
    }
    return desc;
}

namespace {

bool Drawable(const Image& canvas, const Image& picture, Vector2 centre, float rotationDegrees) {
    return !picture.empty() && canvas.format() == PixelFormat::RGBA8 && picture.format() == PixelFormat::RGBA8 &&
           std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(rotationDegrees);
}

bool Unrotated(float rotationDegrees) { return std::fmod(std::fabs(rotationDegrees), 360.0f) < 1e-4f; }

// The canvas pixel an unrotated picture's first texel lands on: snapped to whole pixels, and
// clamped first, as a layer far off the canvas must not overflow the conversion to int.
int SnappedOrigin(float centre, float half, int canvasSide) {
    return static_cast<int>(std::lround(std::clamp(centre - half, -2.0f * half - 1.0f, static_cast<float>(canvasSide) + 1.0f)));
}

// The rotated picture's bounding box on the canvas, clamped as floats before the conversion to
// int, which a far layer would overflow: [x0, x1) x [y0, y1).
struct Box {
    int x0, x1, y0, y1;
};
Box RotatedBox(const Image& canvas, Vector2 half, Vector2 centre, float c, float s) {
    const float ex = std::fabs(c) * half.x + std::fabs(s) * half.y;
    const float ey = std::fabs(s) * half.x + std::fabs(c) * half.y;
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    return {static_cast<int>(std::clamp(std::floor(centre.x - ex), 0.0f, w)),
            static_cast<int>(std::clamp(std::ceil(centre.x + ex), 0.0f, w)),
            static_cast<int>(std::clamp(std::floor(centre.y - ey), 0.0f, h)),
            static_cast<int>(std::clamp(std::ceil(centre.y + ey), 0.0f, h))};
}

}  // namespace

RowSpan LayerRows(const Image& canvas, const Image& picture, Vector2 centre, float rotationDegrees) {
    if (!Drawable(canvas, picture, centre, rotationDegrees)) return {};
    const Vector2 half{picture.width() * 0.5f, picture.height() * 0.5f};
    if (Unrotated(rotationDegrees)) {
        const int oy = SnappedOrigin(centre.y, half.y, canvas.height());
        return {std::max(oy, 0), std::min(oy + picture.height(), canvas.height())};
    }
    const float rad = rotationDegrees * math::Deg2Rad;
    const Box b = RotatedBox(canvas, half, centre, std::cos(rad), std::sin(rad));
    return {b.y0, b.y1};
}

void DrawLayer(Image& canvas, const Image& picture, Vector2 centre, float rotationDegrees, float opacity, int rowBegin,
               int rowEnd) {
    if (!Drawable(canvas, picture, centre, rotationDegrees)) return;
    opacity = math::Clamp01(opacity);
    const Vector2 half{picture.width() * 0.5f, picture.height() * 0.5f};
    if (Unrotated(rotationDegrees)) {
        // Every canvas pixel takes exactly one picture texel.
        const int ox = SnappedOrigin(centre.x, half.x, canvas.width());
        const int oy = SnappedOrigin(centre.y, half.y, canvas.height());
        const int yEnd = std::min({oy + picture.height(), canvas.height(), rowEnd});
        for (int y = std::max({oy, 0, rowBegin}); y < yEnd; ++y) {
            for (int x = std::max(ox, 0); x < std::min(ox + picture.width(), canvas.width()); ++x) {
                const std::uint8_t* p = picture.row(y - oy) + (x - ox) * 4;
                std::uint8_t* d = canvas.row(y) + x * 4;
                // Exact shortcuts of Over: a clear texel adds nothing, an opaque one replaces.
                if ((p[0] | p[1] | p[2] | p[3]) == 0) continue;
                if (p[3] == 255 && opacity == 1.0f) {
                    std::memcpy(d, p, 4);
                    continue;
                }
                const float src[4] = {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
                Over(d, src, opacity);
            }
        }
        return;
    }
    const float rad = rotationDegrees * math::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const Box b = RotatedBox(canvas, half, centre, c, s);
    const int yEnd = std::min(b.y1, rowEnd);
    for (int y = std::max(b.y0, rowBegin); y < yEnd; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            // Inverse rotation of the pixel centre into picture space.
            const float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
            const float px = c * dx + s * dy + half.x, py = -s * dx + c * dy + half.y;
            if (px < -1 || py < -1 || px > picture.width() + 1 || py > picture.height() + 1) continue;
            float src[4];
            Sample(picture, px, py, src);
            if (src[3] <= 0) continue;
            Over(canvas.row(y) + x * 4, src, opacity);
        }
    }
}

}  // namespace engine::gl
