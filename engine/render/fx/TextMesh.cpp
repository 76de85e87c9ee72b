/*
 * Lays out and draws multi-line text as one sprite per line. Refresh() splits the text and
 * rasterises it when its inputs change, and Layout() calls it first and then positions the lines
 * in local units. size(), bounds() and Draw() all start from Layout(), so whichever runs first
 * fills the cache. Colour, anchor, alignment and character size are applied afterwards and never
 * cause rasterising.
 */
#include "engine/render/fx/TextMesh.h"

#include "engine/render/DrawFingerprint.h"
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderBounds.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Line height of an empty line, in font sizes (DejaVu Sans's line skip).
constexpr float kEmptyLineHeight = 1.17f;
// Largest font size rasterised, pixels: bigger text is better scaled with characterSize.
constexpr int kMaxFontSize = 512;

// The art id of one line of white text; ';' and '\' are escaped as the id grammar asks.
std::string TextArtId(const std::string& line, int size, bool bold) {
    // The text "a;b" at size 32 in bold becomes text:a\;b;size=32;color=#ffffff;bold. Without the
    // escape, the semicolon in the text would read as the end of the words.
    std::string id = "text:";
    for (char c : line) {
        if (c == ';' || c == '\\') id += '\\';
        id += c;
    }
    id += fmt::format(";size={};color=#ffffff", size);
    if (bold) id += ";bold";
    return id;
}

std::vector<std::string> SplitLines(const std::string& text) {
    // Starting with one line means empty text still gives one empty line, and "a\n" gives two.
    // Dropping '\r' makes Windows line ends behave like plain '\n'.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else if (c != '\r') lines.back() += c;
    }
    return lines;
}

}  // namespace

void TextMesh::Refresh() {
    const int size = std::clamp(fontSize, 1, kMaxFontSize);
    // The clamped size is compared, so going from 600 to 700 rebuilds nothing: both are 512.
    // builtSize_ starts at -1, which no clamped size can equal, so the first call builds.
    if (builtText_ == text && builtSize_ == size && builtBold_ == bold) return;
    builtText_ = text;
    builtSize_ = size;
    builtBold_ = bold;
    lines_.clear();
    linePixels_.clear();
    for (const std::string& line : SplitLines(text)) {
        std::shared_ptr<Sprite> sprite;
        // Used for lines that are empty or only spaces, and when a load gives no sprite: no width,
        // but a height that keeps the line spacing. At size 32 that is 37.44 pixels.
        Vector2 pixels(0.0f, kEmptyLineHeight * static_cast<float>(size));
        if (line.find_first_not_of(' ') != std::string::npos) {
            sprite = Sprite::Load(TextArtId(line, size, bold)).shared();
            if (sprite) pixels = sprite->frame().pixelSize();
        }
        // lines_ and linePixels_ run in parallel, so every line adds to both, even with a null
        // sprite.
        lines_.push_back(std::move(sprite));
        linePixels_.push_back(pixels);
    }
}

std::vector<TextMesh::Line> TextMesh::Layout() {
    Refresh();
    const float unitsPerPixel = characterSize / 10.0f;
    std::vector<Line> out(lines_.size());
    Vector2 block(0.0f);
    for (size_t i = 0; i < lines_.size(); ++i) {
        out[i].sprite = lines_[i];
        out[i].size = linePixels_[i] * unitsPerPixel;
        block.x = std::max(block.x, out[i].size.x);
        block.y += out[i].size.y;
    }
    // Relies on TextAnchor listing three columns per row, from upper to lower. MiddleRight is 5:
    // column 2 gives fx 1 and row 1 gives fy 0.5, so a 4 by 2 block starts at left -4 and top 1.
    // Reordering the enum would move every text.
    const int a = static_cast<int>(anchor);
    const float fx = static_cast<float>(a % 3) * 0.5f;      // 0 left, 0.5 centre, 1 right
    const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
    const float left = -block.x * fx;
    float top = block.y * (1.0f - fy);
    for (Line& line : out) {
        float x = left;
        if (alignment == TextAlignment::Center) x += 0.5f * (block.x - line.size.x);
        else if (alignment == TextAlignment::Right) x += block.x - line.size.x;
        line.center = {x + 0.5f * line.size.x, top - 0.5f * line.size.y};
        top -= line.size.y;
    }
    return out;
}

// Counts blank lines too, unlike bounds(), which covers only lines that have a sprite.
Vector2 TextMesh::size() {
    Vector2 block(0.0f);
    for (const Line& l : Layout()) {
        block.x = std::max(block.x, l.size.x);
        block.y += l.size.y;
    }
    return block;
}

Bounds TextMesh::bounds() const {
    // Layout caches the rasterised lines; bounds are a query, so the cache may be filled here.
    auto lines = const_cast<TextMesh*>(this)->Layout();
    Vector2 lo(INFINITY), hi(-INFINITY);
    for (const Line& l : lines) {
        if (!l.sprite) continue;
        lo = glm::min(lo, l.center - 0.5f * l.size);
        hi = glm::max(hi, l.center + 0.5f * l.size);
    }
    // Still inverted when no line has a sprite, as with empty text; the base bounds stand in.
    if (lo.x > hi.x) return Renderer::bounds();
    return TransformedRectBounds(transform()->localToWorldMatrix(), lo, hi);
}

void TextMesh::Draw(RenderContext& ctx) {
    const Matrix4& world = transform()->localToWorldMatrix();
    for (const Line& l : Layout()) {
        if (!l.sprite || !l.sprite->frame().valid()) continue;
        const gl::SpriteFrame& frame = l.sprite->frame();
        gl::SpriteDraw d;
        // The frame's pivot sits at the origin of `world`: put it where the line's pivot belongs.
        const Vector2 pivot = l.center + (frame.pivot - Vector2(0.5f)) * l.size;
        // A centred pivot (0.5, 0.5) lands on the line's centre, while a pivot of (0, 0) on a 4 by
        // 1 line lands 2 left of it and 0.5 below. The size stays in local units, as the object's
        // scale is already in world.
        d.world = glm::translate(world, Vector3(pivot, 0.0f));
        d.size = l.size;
        d.color = color;
        ctx.Submit(frame, d);
    }
}

void TextMesh::Describe(Schema<TextMesh>& s) {
    s.Base<Renderer>();
    s.Field("text", &TextMesh::text);
    s.Field("fontSize", &TextMesh::fontSize);
    s.Field("characterSize", &TextMesh::characterSize);
    s.Field("color", &TextMesh::color);
    s.Field("bold", &TextMesh::bold);
    s.Field("anchor", &TextMesh::anchor);
    s.Field("alignment", &TextMesh::alignment);
}

void TextMesh::AddDrawState(DrawFingerprint& print) const {
    Renderer::AddDrawState(print);
    // Includes the values that Refresh() ignores, such as color and anchor, since they change the
    // picture without rasterising. A new field that affects drawing belongs here too.
    print.Add(text, fontSize, characterSize, color, bold, anchor, alignment);
}

}  // namespace engine
