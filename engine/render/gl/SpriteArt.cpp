#include "engine/render/gl/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>

#include <fmt/format.h>

#include "engine/render/gl/CompositeArt.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/render/gl/ShapeRaster.h"

namespace engine::gl {
namespace {

// Decodes UTF-8; false on a malformed sequence.
bool DecodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) return false;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return true;
}

// Joiners, variation selectors, the keycap mark and tag characters shape other glyphs and
// have none of their own.
bool IsModifierOnly(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Rectangles from this many pixels up are kept smaller; the long side keeps this many texels.
constexpr int kCompactArea = 256 * 256;
constexpr int kCompactSide = 256;

// True when `texels` drawn at TexelPixelsPerUnit for `artPixels` art pixels span exactly the
// world size the art pixels span at `ppu`, so nothing sized from the sprite moves.
bool SameWorldSize(int texels, int artPixels, float ppu) {
    if (ppu <= 0) ppu = 100.0f;
    const float texelPpu = TexelPixelsPerUnit(ppu, static_cast<float>(artPixels) / static_cast<float>(texels));
    return texelPpu > 0 && static_cast<float>(texels) / texelPpu == static_cast<float>(artPixels) / ppu;
}

// Scales a picture to fit inside w x h, keeping its proportions, centred on a transparent canvas.
Image FitCentred(const Image& src, int w, int h) {
    Image out(w, h);
    if (src.empty()) return out;
    const float scale = std::min(static_cast<float>(w) / src.width(), static_cast<float>(h) / src.height());
    const int sw = std::clamp(static_cast<int>(std::lround(src.width() * scale)), 1, w);
    const int sh = std::clamp(static_cast<int>(std::lround(src.height() * scale)), 1, h);
    out.Blit(src.Resized(sw, sh), (w - sw) / 2, (h - sh) / 2);
    return out;
}

// The scale that makes a w x h picture cover a box of boxW x boxH, never above 1 (a box of 0
// or less on either side: the picture's own size).
float CoverScale(int w, int h, int boxW, int boxH) {
    if (boxW <= 0 || boxH <= 0 || w <= 0 || h <= 0) return 1.0f;
    return std::min(1.0f, std::max(static_cast<float>(boxW) / w, static_cast<float>(boxH) / h));
}

// A composite layer as it is drawn on a canvas `scale` times the composite's size.
void ScaleLayer(CompositeLayer& layer, float scale) {
    if (scale == 1.0f) return;
    layer.position *= scale;
    if (layer.size) *layer.size *= scale;
    ArtDescriptor& art = layer.art;
    auto whole = [&](int v) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(v) * scale))); };
    switch (art.kind) {
        case ArtKind::Emoji: art.emojiSize = whole(art.emojiSize); break;
        case ArtKind::Text: art.text.size = whole(art.text.size); break;
        case ArtKind::Shape: {
            ShapeSpec& s = art.shape;
            s.size *= scale;
            s.cornerRadius *= scale;
            s.thickness *= scale;
            s.outlineWidth *= scale;
            for (Vector2& p : s.points) p *= scale;
            break;
        }
        default: break;
    }
}

}  // namespace

float TexelPixelsPerUnit(float pixelsPerUnit, float artPixelsPerTexel) {
    return static_cast<float>(static_cast<double>(pixelsPerUnit) / static_cast<double>(artPixelsPerTexel));
}

SpriteArt::SpriteArt(SpriteArtOptions options) : options_(std::move(options)) {
    if (options_.emojiFont.empty()) options_.emojiFont = TRICKSET_EMOJI_FONT;
    if (options_.textFont.empty()) options_.textFont = TRICKSET_TEXT_FONT;
    if (options_.boldTextFont.empty()) options_.boldTextFont = TRICKSET_TEXT_FONT_BOLD;
    if (options_.emojiStrikeSize <= 0) options_.emojiStrikeSize = 109;
}

std::string SpriteArt::Resolve(const std::string& path) const {
    return options_.resolvePath ? options_.resolvePath(path) : path;
}

Image SpriteArt::Placeholder(int width, int height) {
    Image img(std::max(width, 1), std::max(height, 1));
    const int cell = std::max(1, std::max(img.width(), img.height()) / 4);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.SetPixel(x, y, ((x / cell + y / cell) % 2) ? Color(0, 0, 0, 1) : Color(1, 0, 1, 1));
    return img;
}

ArtRaster SpriteArt::Fail(std::string error, int width, int height) {
    ArtRaster r;
    r.image = Placeholder(width, height);
    r.errors.push_back(std::move(error));
    r.placeholder = true;
    return r;
}

ArtRaster SpriteArt::Rasterise(const ArtDescriptor& desc) {
    switch (desc.kind) {
        case ArtKind::Picture: return Picture(desc.path);
        case ArtKind::Composite: return Composite(desc.path);
        case ArtKind::Emoji: return Emoji(desc.emoji, desc.emojiSize);
        case ArtKind::Text: return Text(desc.text);
        case ArtKind::Shape: {
            ArtRaster r;
            r.image = RasteriseShape(desc.shape);
            return r;
        }
        case ArtKind::White: {
            ArtRaster r;
            r.image = Image(1, 1);
            r.image.Fill(Color::white());
            return r;
        }
    }
    return Fail("unknown art kind", 32, 32);
}

ArtRaster SpriteArt::RasteriseForSprite(const ArtDescriptor& desc) {
    if (desc.sprite.border) return Rasterise(desc);  // 9-slice borders are in the art's pixels
    if (desc.kind == ArtKind::Emoji)
        return EmojiAt(desc.emoji, desc.emojiSize, true, desc.sprite.pixelsPerUnit.value_or(100.0f));
    if (desc.kind != ArtKind::Shape) return Rasterise(desc);
    const ShapeSpec& s = desc.shape;
    const float turns = s.gradientAngle / 90.0f;
    const bool plain = s.type == ShapeType::Rect && (s.outlineWidth <= 0.0f || s.outline.a <= 0.0f) &&
                       (!s.gradient || turns == std::floor(turns));
    const int w = static_cast<int>(s.size.x), h = static_cast<int>(s.size.y);
    if (!plain || static_cast<float>(w) != s.size.x || static_cast<float>(h) != s.size.y || w < 1 || h < 1 ||
        w * h < kCompactArea)
        return Rasterise(desc);
    // A plain or axis-gradient rectangle looks the same from fewer texels: the fill (or the
    // gradient, linear along one axis) is what the GPU's filtering reproduces between texel
    // centres. Keep the long side at kCompactSide texels or more so the ends stay within a
    // fraction of a colour step.
    const float ppu = desc.sprite.pixelsPerUnit.value_or(100.0f);
    int k = 1;
    for (int d = std::gcd(w, h); d > 1; --d)
        if (w % d == 0 && h % d == 0 && std::max(w, h) / d >= kCompactSide && std::min(w, h) / d >= 4 &&
            SameWorldSize(w / d, w, ppu) && SameWorldSize(h / d, h, ppu)) {
            k = d;
            break;
        }
    if (k == 1) return Rasterise(desc);
    ShapeSpec small = s;
    small.size = {static_cast<float>(w / k), static_cast<float>(h / k)};
    ArtRaster r;
    r.image = RasteriseShape(small);
    r.artPixelsPerTexel = static_cast<float>(k);
    return r;
}

ArtRaster SpriteArt::Emoji(const std::string& utf8, int size) { return EmojiAt(utf8, size, false, 100.0f); }

ArtRaster SpriteArt::EmojiAt(const std::string& utf8, int size, bool atStrike, float ppu) {
    size = std::clamp(size, 1, 2048);
    std::vector<char32_t> cps;
    if (!DecodeUtf8(utf8, cps) || cps.empty()) return Fail(fmt::format("emoji '{}' is not valid UTF-8", utf8), size, size);
    std::string error;
    TTF_Font* font = fonts_.Open(options_.emojiFont, options_.emojiStrikeSize, &error);
    if (!font) return Fail(error, size, size);
    for (char32_t cp : cps) {
        if (IsModifierOnly(cp) || FontLibrary::HasGlyph(font, cp)) continue;
        return Fail(fmt::format("emoji '{}': U+{:04X} is not in the emoji font '{}'", utf8, static_cast<unsigned>(cp),
                                options_.emojiFont),
                    size, size);
    }
    Image glyph = fonts_.Render(font, utf8, Color::white(), &error);
    // Each emoji is rendered once and kept as art; SDL_ttf's copy of it would only pile up.
    FontLibrary::ForgetRenderedGlyphs(font);
    if (glyph.empty()) return Fail(error, size, size);
    const RectInt bounds = glyph.OpaqueBounds();
    if (bounds.empty()) return Fail(fmt::format("emoji '{}' renders blank", utf8), size, size);
    ArtRaster r;
    const Image crop = glyph.Crop(bounds);
    const int side = std::max(crop.width(), crop.height());
    // Larger than the strike: the glyph as the font draws it, centred in a square of its own
    // (a texel or two more where that keeps the world size exact), and the GPU scales it up.
    for (int square = side; atStrike && square < size && square <= side + 8; ++square) {
        if (!SameWorldSize(square, size, ppu)) continue;
        r.image = FitCentred(crop, square, square);
        r.artPixelsPerTexel = static_cast<float>(size) / static_cast<float>(square);
        return r;
    }
    r.image = FitCentred(crop, size, size);
    return r;
}

ArtRaster SpriteArt::Text(const TextSpec& text) {
    const int size = std::clamp(text.size, 1, 1024);
    std::string error;
    TTF_Font* font = fonts_.Open(text.bold ? options_.boldTextFont : options_.textFont, size, &error);
    if (!font) return Fail(error, size, size);
    bool cut = false;
    const std::string shown = FontLibrary::CutToWidth(font, text.text, kMaxTextWidthPx, &cut);
    ArtRaster r;
    r.image = fonts_.Render(font, shown, text.color, &error);
    if (r.image.empty()) return Fail(error, size, size);
    if (cut) r.warnings.push_back(fmt::format("text wider than {} px cut to \"{}\"", kMaxTextWidthPx, shown));
    return r;
}

ArtRaster SpriteArt::Picture(const std::string& path) {
    std::string error;
    auto img = LoadImageFile(Resolve(path), &error);
    if (!img) return Fail(error, 32, 32);
    ArtRaster r;
    r.image = std::move(*img);
    return r;
}

ArtRaster SpriteArt::Composite(const std::string& path) { return CompositeAt(path, 0, 0); }

ArtRaster SpriteArt::CompositeAt(const std::string& path, int width, int height) {
    CompositeJob job = StartComposite(path, width, height);
    while (!job.done()) StepComposite(job);
    return std::move(job.raster);
}

CompositeJob SpriteArt::StartComposite(const std::string& path, int width, int height) {
    CompositeJob job;
    const std::string file = Resolve(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        job.raster = Fail(fmt::format("cannot open composite '{}'", file), 32, 32);
        return job;
    }
    std::stringstream text;
    text << in.rdbuf();
    ArtRaster& r = job.raster;
    auto desc = ParseComposite(text.str(), r.errors);
    if (!desc) {
        ArtRaster f = Fail(fmt::format("composite '{}' is unusable", file), 32, 32);
        f.errors.insert(f.errors.begin(), r.errors.begin(), r.errors.end());
        r = std::move(f);
        return job;
    }
    const float scale = CoverScale(desc->width, desc->height, width, height);
    r.settings = desc->sprite;
    r.image = Image(std::max(1, static_cast<int>(std::lround(desc->width * scale))),
                    std::max(1, static_cast<int>(std::lround(desc->height * scale))));
    r.image.Fill(desc->background);
    r.artPixelsPerTexel = 1.0f / scale;
    job.layers = std::move(desc->layers);
    for (CompositeLayer& layer : job.layers) ScaleLayer(layer, scale);
    return job;
}

namespace {

// Rows of `width` pixels one step makes or draws.
int BandRows(int width) { return std::max(1, CompositeJob::kBandPixels / std::max(1, width)); }

// The layer's picture, made, waits to be drawn; one that misses the canvas is done with.
void Made(CompositeJob& job, Image picture, const CompositeLayer& layer) {
    const RowSpan rows = LayerRows(job.raster.image, picture, layer.position, layer.rotation);
    if (rows.first >= rows.second) return;
    job.made = CompositeJob::Made{std::move(picture), layer.position, layer.rotation, layer.opacity, rows, rows.first};
}

// The next band of the shape layer being made; once whole, it waits to be drawn.
void MakeShapeBand(CompositeJob& job) {
    ShapeRasteriser& shape = job.shaping->raster;
    shape.Rows(BandRows(shape.width()));
    if (!shape.done()) return;
    const CompositeLayer layer = std::move(job.shaping->layer);
    Image picture = shape.Take();
    job.shaping.reset();
    Made(job, std::move(picture), layer);
}

}  // namespace

void SpriteArt::StepComposite(CompositeJob& job) {
    if (job.done()) return;
    if (job.made) {
        CompositeJob::Made& m = *job.made;
        const int end = std::min(m.rows.second, m.row + BandRows(job.raster.image.width()));
        DrawLayer(job.raster.image, m.picture, m.position, m.rotation, m.opacity, m.row, end);
        m.row = end;
        if (m.row >= m.rows.second) job.made.reset();
        return;
    }
    if (job.shaping) {
        MakeShapeBand(job);
        return;
    }
    const std::size_t i = job.next++;
    CompositeLayer layer = job.layers[i];
    ArtRaster& r = job.raster;
    const float scale = 1.0f / r.artPixelsPerTexel;
    ArtDescriptor& art = layer.art;
    // Shapes and emoji are drawn at the box size; pictures and text are scaled to it.
    if (layer.size && art.kind == ArtKind::Shape && art.shape.type != ShapeType::Polygon) art.shape.size = *layer.size;
    if (layer.size && art.kind == ArtKind::Emoji)
        art.emojiSize = static_cast<int>(std::lround(std::max(layer.size->x, layer.size->y)));
    if (art.kind == ArtKind::Shape) {
        // A large shape is made a band of rows a step.
        ShapeRasteriser shape(art.shape);
        job.shaping = CompositeJob::Shaping{std::move(shape), std::move(layer)};
        MakeShapeBand(job);
        return;
    }
    ArtRaster part = Rasterise(art);
    for (auto& e : part.errors) r.errors.push_back(fmt::format("layer {}: {}", i, e));
    for (auto& w : part.warnings) r.warnings.push_back(fmt::format("layer {}: {}", i, w));
    Image picture = std::move(part.image);
    if (!layer.size && art.kind == ArtKind::Picture && scale != 1.0f && !part.placeholder && !picture.empty())
        layer.size = Vector2(picture.width() * scale, picture.height() * scale);
    if (layer.size && (art.kind == ArtKind::Picture || art.kind == ArtKind::Text) && !part.placeholder) {
        const int w = std::max(1, static_cast<int>(std::lround(layer.size->x)));
        const int h = std::max(1, static_cast<int>(std::lround(layer.size->y)));
        picture = art.kind == ArtKind::Picture ? picture.Resized(w, h) : FitCentred(picture, w, h);
    }
    Made(job, std::move(picture), layer);
}

ArtRaster SpriteArt::RasteriseToCover(const ArtDescriptor& desc, int width, int height) {
    if (desc.kind == ArtKind::Composite) return CompositeAt(desc.path, width, height);
    ArtRaster r = Rasterise(desc);
    const float scale = CoverScale(r.image.width(), r.image.height(), width, height);
    if (scale < 1.0f && !r.placeholder) {
        r.image = r.image.Resized(std::max(1, static_cast<int>(std::lround(r.image.width() * scale))),
                                  std::max(1, static_cast<int>(std::lround(r.image.height() * scale))));
        r.artPixelsPerTexel = 1.0f / scale;
    }
    return r;
}

}  // namespace engine::gl
