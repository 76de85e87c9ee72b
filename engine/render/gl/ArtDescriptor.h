#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// What kind of source a piece of sprite art comes from.
enum class ArtKind { Picture, Emoji, Shape, Text, Composite, White };

/// Geometric shapes the CPU rasteriser draws.
enum class ShapeType { Rect, RoundedRect, Circle, Ellipse, Polygon, Ring };

/// A shape picture. Sizes in pixels; the outline lies inside the shape's edge.
struct ShapeSpec {
    /// Which shape.
    ShapeType type = ShapeType::Rect;
    /// Width and height (circle and ring: the diameter is the smaller of the two).
    Vector2 size{100.0f, 100.0f};
    /// Corner radius of a rounded rect.
    float cornerRadius = 16.0f;
    /// Band width of a ring.
    float thickness = 16.0f;
    /// Polygon corners (pixels, y up); the picture is their bounding box.
    std::vector<Vector2> points;
    /// Straight fill colour.
    Color fill = Color::white();
    /// Outline colour and width in pixels (0: none).
    Color outline = Color::black();
    float outlineWidth = 0.0f;
    /// Linear gradient from `gradientFrom` to `gradientTo` replacing the fill colour; the angle is
    /// in degrees counter-clockwise from +x (0: left to right, 90: bottom to top).
    bool gradient = false;
    Color gradientFrom = Color::white(), gradientTo = Color::black();
    float gradientAngle = 0.0f;
};

/// A line (or lines) of text drawn as a picture.
struct TextSpec {
    /// The words (UTF-8); '\n' starts a new line.
    std::string text;
    /// Font size in pixels.
    int size = 32;
    /// Straight text colour.
    Color color = Color::white();
    /// DejaVu Sans Bold instead of DejaVu Sans.
    bool bold = false;
};

/// Sprite settings an art id may carry; unset ones take the source's or the defaults
/// (pivot centre, 100 pixels per unit, no border, linear, clamp).
struct SpriteSettings {
    /// Pivot as a fraction of the picture.
    std::optional<Vector2> pivot;
    /// Texels per world unit.
    std::optional<float> pixelsPerUnit;
    /// 9-slice border in pixels: left, bottom, right, top.
    std::optional<Vector4> border;
    /// Sampling; nearest or repeating art gets a texture of its own.
    std::optional<FilterMode> filter;
    std::optional<WrapMode> wrap;
};

/// A parsed art id.
struct ArtDescriptor {
    /// Which source the fields below describe.
    ArtKind kind = ArtKind::White;
    /// Picture / composite: the path as written (resolved by the caller's resolver).
    std::string path;
    /// Emoji: the UTF-8 characters and the square size in pixels.
    std::string emoji;
    int emojiSize = 128;
    ShapeSpec shape;
    TextSpec text;
    SpriteSettings sprite;
};

/// Largest side of any picture an art id or a composite layer asks for, in pixels; larger art is
/// refused (one error, a placeholder) so no id can allocate without limit or take seconds.
inline constexpr float kMaxArtSide = 4096.0f;

/// Widest gradient angle an art id or layer may give, either way (degrees).
inline constexpr float kMaxArtAngle = 360.0f;

/// What a shape's "radius", "thickness", "outlineWidth" or "angle" must be when `value` is out
/// of its range ("a number from 0 to 4096"); empty when it is in range.
std::string ArtNumberProblem(std::string_view key, float value);

/// Why the picture `desc` describes would be over kMaxArtSide a side; empty when it is not.
std::string ArtSizeProblem(const ArtDescriptor& desc);

/// Parses an art id (grammar in ArtDescriptor.cpp). Fatal problems (unknown source kind or shape,
/// nothing to draw, art over kMaxArtSide) give nothing; smaller ones (an unknown or malformed option) are skipped.
/// Every problem is appended to `errors` as one readable line.
std::optional<ArtDescriptor> ParseArtId(std::string_view id, std::vector<std::string>& errors);

/// One canonical spelling of an art descriptor, so ids that differ only in option order or number format
/// share a cache entry; text, emoji and paths are escaped, so different art never shares one.
std::string CanonicalArtId(const ArtDescriptor& desc);

/// Parses a shape name: rect, roundrect, circle, ellipse, polygon or ring.
std::optional<ShapeType> ParseShapeType(std::string_view name);

/// Parses "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine::gl
