#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/ArtDescriptor.h"
#include "engine/render/gl/CompositeArt.h"
#include "engine/render/gl/FontLibrary.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/ShapeRaster.h"

namespace engine::gl {

/// Where sprite art finds its fonts and files.
struct SpriteArtOptions {
    /// Colour emoji font (a bitmap-strike font); empty: the system's Noto Color Emoji.
    std::string emojiFont;
    /// Its native strike size in pixels: glyphs render at this size and are scaled on the CPU.
    int emojiStrikeSize = 109;
    /// Text fonts; empty: DejaVu Sans and DejaVu Sans Bold.
    std::string textFont, boldTextFont;
    /// Maps a path written in an art id or a composite to a file path (e.g. under assets/);
    /// unset: the path is used as it is.
    std::function<std::string(const std::string&)> resolvePath;
};

/// A rasterised picture and what came with it.
struct ArtRaster {
    /// Premultiplied RGBA, rows bottom-up; a placeholder when the art could not be made.
    Image image;
    /// Sprite settings the source itself carries (a composite's pivot, pixels per unit, border).
    SpriteSettings settings;
    /// Problems met, one readable line each (empty when all went well).
    std::vector<std::string> errors;
    /// Art made, but not quite as asked (a text cut to the widest picture), one line each.
    std::vector<std::string> warnings;
    /// True when `image` is the placeholder.
    bool placeholder = false;
    /// Art pixels each texel of `image` stands for (1, or more for art kept smaller than it
    /// shows and scaled up by the GPU: a sprite divides its pixels per unit by it, see
    /// TexelPixelsPerUnit).
    float artPixelsPerTexel = 1.0f;
};

/// Pixels per unit of a picture whose texels each stand for `artPixelsPerTexel` art pixels, for
/// art of `pixelsPerUnit`.
float TexelPixelsPerUnit(float pixelsPerUnit, float artPixelsPerTexel);

/// A composite being composed a step at a time (SpriteArt::StartComposite), so a large one can
/// be spread over frames: each layer's picture is made, then drawn, in steps of at most
/// kBandPixels pixels where the picture is a shape or the drawing is large.
struct CompositeJob {
    /// The canvas so far, with the composite's settings and the problems met.
    ArtRaster raster;
    /// The layers, already scaled to the canvas; `next` is the one to make.
    std::vector<CompositeLayer> layers;
    std::size_t next = 0;
    /// The picture of layer next - 1, made and not yet wholly drawn, with where it goes; it is
    /// drawn a band of canvas rows a step, from `row` to the end of `rows`.
    struct Made {
        Image picture;
        Vector2 position;
        float rotation = 0.0f;  // degrees
        float opacity = 1.0f;
        RowSpan rows;
        int row = 0;
    };
    /// A shape layer being made, a band of rows a step, before it is drawn.
    struct Shaping {
        ShapeRasteriser raster;
        CompositeLayer layer;
    };
    std::optional<Shaping> shaping;
    /// Pixels (a band of rows of the picture made or the canvas drawn) one step covers at most.
    static constexpr int kBandPixels = 1 << 15;
    std::optional<Made> made;
    /// True when every layer is drawn (or the composite could not be read).
    bool done() const { return next >= layers.size() && !made && !shaping; }
};

/// Rasterises art descs on the CPU: picture files (SDL_image), colour emoji and text (SDL_ttf),
/// shapes and composites. Logs nothing itself; the caller reports `errors` and `warnings`.
class SpriteArt {
public:
    /// Fonts open on first use.
    explicit SpriteArt(SpriteArtOptions options = {});

    /// Rasterises any art descriptor (White gives a 1x1 white picture).
    ArtRaster Rasterise(const ArtDescriptor& desc);
    /// The same for a sprite of its own, which the GPU may scale: large plain or axis-gradient
    /// rectangles come as a smaller picture of the same look, and emoji larger than the font's
    /// strike come at the strike (see ArtRaster::artPixelsPerTexel); only where the sprite's world
    /// size at the art's pixels per unit comes out the same to the bit.
    ArtRaster RasteriseForSprite(const ArtDescriptor& desc);

    /// A colour emoji (one grapheme, UTF-8) cropped to its visible pixels and fitted, centred,
    /// into a size x size square. A glyph the font lacks gives the placeholder and an error.
    ArtRaster Emoji(const std::string& utf8, int size);
    /// Text in DejaVu Sans (bold: DejaVu Sans Bold); '\n' starts a new line. A line wider than
    /// kMaxTextWidthPx is cut after its last character that fits, with a warning.
    ArtRaster Text(const TextSpec& text);
    /// The widest text picture, in pixels: the bound of every other art side.
    static constexpr int kMaxTextWidthPx = static_cast<int>(kMaxArtSide);
    /// A picture file (path resolved through the options).
    ArtRaster Picture(const std::string& path);
    /// A `*.sprite.json` composite (path resolved through the options).
    ArtRaster Composite(const std::string& path);
    /// The same composed at the smallest scale (at most 1) whose picture still covers a box of
    /// width x height pixels: every layer, position, size and stroke is scaled, so the picture is
    /// made at the size it is shown rather than made large and shrunk. artPixelsPerTexel gives
    /// the composite's pixels per texel. A box of 0 on either side: the composite's own size.
    ArtRaster CompositeAt(const std::string& path, int width, int height);
    /// Reads the composite and fills its canvas (at CompositeAt's scale for the box), ready for
    /// StepComposite; a composite that cannot be read gives a done job holding the placeholder.
    CompositeJob StartComposite(const std::string& path, int width = 0, int height = 0);
    /// One step of the job: makes the next layer's picture, or draws a band of the one made onto
    /// the canvas.
    void StepComposite(CompositeJob& job);
    /// Any art made to cover a box of width x height pixels (see CompositeAt); other kinds are
    /// rasterised and shrunk, never enlarged.
    ArtRaster RasteriseToCover(const ArtDescriptor& desc, int width, int height);

    /// The stand-in for art that cannot be made: a magenta and black checkerboard.
    static Image Placeholder(int width, int height);

private:
    ArtRaster EmojiAt(const std::string& utf8, int size, bool atStrike, float pixelsPerUnit);
    std::string Resolve(const std::string& path) const;
    ArtRaster Fail(std::string error, int width, int height);

    SpriteArtOptions options_;
    FontLibrary fonts_;
};

}  // namespace engine::gl
