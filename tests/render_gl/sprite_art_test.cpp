// Sprite art: ids, shapes, emoji, text, composites, the atlas and the cache.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <malloc.h>

#include <SDL2/SDL.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's allocator
#endif

#include "GlFixture.h"
#include "engine/core/Log.h"
#include "engine/render/gl/ArtDescriptor.h"
#include "engine/render/gl/CompositeArt.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShapeRaster.h"
#include "engine/render/gl/SkylinePacker.h"
#include "engine/render/gl/SpriteArt.h"
#include "engine/render/gl/SpriteArtCache.h"

namespace gltest {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

SpriteArtCacheOptions TestCacheOptions(int pageSize = 512) {
    SpriteArtCacheOptions o;
    o.pageSize = pageSize;
    o.art.resolvePath = [](const std::string& p) { return std::string(TRICKSET_TEST_DATA_DIR) + "/data/" + p; };
    return o;
}

// ---- ids ----

struct IdCase {
    const char* id;
    ArtKind kind;
    const char* canonical;
};
inline void PrintTo(const IdCase& c, std::ostream* os) { *os << c.id; }

class ArtIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(ArtIdTest, ParsesToItsCanonicalSpelling) {
    std::vector<std::string> errors;
    auto desc = ParseArtId(GetParam().id, errors);
    ASSERT_TRUE(desc.has_value());
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(desc->kind, GetParam().kind);
    EXPECT_EQ(CanonicalArtId(*desc), GetParam().canonical);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ArtIdTest,
    ::testing::Values(IdCase{"emoji:🐱@256", ArtKind::Emoji, "emoji:🐱@256"},
                      IdCase{"emoji:🐱;size=64;ppu=50", ArtKind::Emoji, "emoji:🐱@64;ppu=50"},
                      IdCase{"shape:circle;r=64;fill=#ff8800", ArtKind::Shape, "shape:circle;size=128x128;fill=#ff8800ff"},
                      IdCase{"shape:rect;fill=#f80;size=30x20", ArtKind::Shape, "shape:rect;size=30x20;fill=#ff8800ff"},
                      IdCase{"shape:ring;size=40;thickness=4;outline=#000;outlineWidth=1", ArtKind::Shape,
                             "shape:ring;size=40x40;fill=#ffffffff;thickness=4;outline=#000000ff;outlineWidth=1"},
                      IdCase{"shape:polygon;points=0,0 10,0 5,8", ArtKind::Shape,
                             "shape:polygon;size=100x100;fill=#ffffffff;points=0,0 10,0 5,8"},
                      IdCase{"text:Hi\\; there;bold;size=20", ArtKind::Text, "text:Hi\\; there;size=20;color=#ffffffff;bold"},
                      IdCase{"Sprites/bg.png;border=4;pivot=0,1", ArtKind::Picture,
                             "Sprites/bg.png;pivot=0,1;border=4,4,4,4"},
                      IdCase{"Hints/L4.sprite.json", ArtKind::Composite, "Hints/L4.sprite.json"},
                      IdCase{"white", ArtKind::White, "white"}));

TEST(ArtIdErrors, FatalProblemsGiveNothingAndSmallOnesAreSkipped) {
    struct Case {
        const char* id;
        bool parses;
    };
    const Case cases[] = {{"", false},           {"emoji:", false},          {"shape:hexagon", false},
                          {"bogus:thing", false}, {"shape:polygon", false},   {"text:", false},
                          {"shape:rect;fill=red", true}, {"shape:rect;colour=#fff", true}, {"emoji:🐱;fill=#fff", true},
                          // numbers out of their range are skipped where parsed, before any cast
                          {"shape:ring;size=80;gradient=#f00,#00f;angle=1e30", true},
                          {"shape:ring;size=80;thickness=1e30", true}, {"shape:rect;radius=5000", true},
                          {"shape:rect;outlineWidth=-1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> errors;
        EXPECT_EQ(ParseArtId(c.id, errors).has_value(), c.parses);
        EXPECT_EQ(errors.size(), 1u);
    }
}

// Art over 4096 pixels a side is refused where the id is parsed: one error, nothing to draw
// (the cache shows a placeholder), so no id can ask for gigabytes or seconds of work.
TEST(ArtIdErrors, OversizedArtIsRefusedWithOneError) {
    const char* ids[] = {"shape:rect;size=1e12",
                         "shape:roundrect;size=2e6x2e6",
                         "shape:circle;r=9545",
                         "shape:rect;w=4097",
                         "shape:polygon;points=0,0 300000,0 0,300000",
                         "shape:polygon;points=-3e38,0 3e38,0 0,1",
                         "emoji:🐱@5000",
                         "emoji:🐱;size=100000",
                         "text:Hi;size=1000000"};
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseArtId(id, errors).has_value());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("4096"), std::string::npos) << errors[0];
    }
    std::vector<std::string> errors;
    EXPECT_TRUE(ParseArtId("shape:rect;size=4096x4096", errors).has_value());
    EXPECT_TRUE(errors.empty());
}

TEST(ArtIdErrors, DifferentEmojiNeverShareACanonicalId) {
    const std::vector<std::string> ids = {"emoji:a\\;ppu=2@64", "emoji:a;ppu=2@64", "emoji:a@64;ppu=2",
                                          "emoji:a\\\\;ppu=2@64"};
    std::vector<std::string> canonical;
    for (const auto& id : ids) {
        std::vector<std::string> errors;
        auto desc = ParseArtId(id, errors);
        ASSERT_TRUE(desc.has_value()) << id;
        canonical.push_back(CanonicalArtId(*desc));
        // The canonical spelling reads back as the same art.
        auto again = ParseArtId(canonical.back(), errors);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->emoji, desc->emoji) << id;
        EXPECT_EQ(CanonicalArtId(*again), canonical.back());
    }
    EXPECT_NE(canonical[0], canonical[1]);  // emoji "a;ppu=2" is not emoji "a" at 2 pixels a unit
    EXPECT_NE(canonical[0], canonical[3]);
}

TEST(CompositeErrors, HostileNumbersAndSizesLeaveOutOnlyTheirPart) {
    struct Case { const char* name; const char* json; bool parses; size_t layers; };
    const std::vector<Case> cases = {
        {"canvas over the bound", R"({"size": [5000, 10]})", false, 0},
        {"canvas beyond a float", R"({"size": [1e39, 10]})", false, 0},
        {"layer box over the bound", R"({"size": [64, 64], "layers": [{"emoji": "x", "size": 300000}, {"shape": "rect"}]})", true, 1},
        {"polygon over the bound", R"({"size": [64, 64], "layers": [{"shape": "polygon", "points": [[0, 0], [1e12, 0], [0, 1]]}]})", true, 0},
        {"font size over the bound", R"({"size": [64, 64], "layers": [{"text": "a", "fontSize": 1e39}]})", true, 1},
        {"numbers beyond a float", R"({"size": [64, 64], "pixelsPerUnit": 1e39, "layers": [{"shape": "rect", "rotation": 1e39, "position": [1e39, 0]}]})", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        auto parsed = ParseComposite(c.json, errors);
        EXPECT_EQ(parsed.has_value(), c.parses);
        EXPECT_FALSE(errors.empty());
        if (!parsed) continue;
        EXPECT_EQ(parsed->layers.size(), c.layers);
        EXPECT_FALSE(parsed->sprite.pixelsPerUnit && !std::isfinite(*parsed->sprite.pixelsPerUnit));
        for (const auto& l : parsed->layers) EXPECT_TRUE(std::isfinite(l.position.x) && std::isfinite(l.rotation));
    }
}

// A layer placed far off the canvas, rotated or not, draws nothing and stays defined behaviour.
TEST(CompositeErrors, FarLayersDrawNothing) {
    Image canvas(16, 16);
    canvas.Fill(Color::clear());
    Image picture(4, 4);
    picture.Fill(Color::white());
    for (Vector2 at : {Vector2(1e30f, -1e30f), Vector2(-3e38f, 3e38f), Vector2(1e9f, 8)}) {
        for (float rotation : {0.0f, 45.0f}) DrawLayer(canvas, picture, at, rotation, 1.0f);
    }
    DrawLayer(canvas, picture, Vector2(NAN, 8), 0.0f, 1.0f);
    DrawLayer(canvas, picture, Vector2(8, 8), INFINITY, 1.0f);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(canvas.GetPixel(x, y).a, 0.0f) << x << "," << y;
}

// An unrotated layer lays every texel over the canvas by the premultiplied rule
// round(src * opacity + dst * (1 - alpha * opacity)), clear and opaque texels included.
TEST(CompositeLayers, UnrotatedLayerFollowsTheOverRule) {
    const std::uint8_t texels[][4] = {{0, 0, 0, 0}, {200, 10, 30, 255}, {60, 20, 100, 128}, {1, 1, 1, 1}, {0, 0, 0, 255}, {5, 0, 0, 0}};
    constexpr int n = static_cast<int>(std::size(texels));
    Image picture(n, 1);
    for (int x = 0; x < n; ++x) std::copy(texels[x], texels[x] + 4, picture.row(0) + x * 4);
    const std::uint8_t under[4] = {90, 180, 40, 200};
    for (float opacity : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(opacity);
        Image canvas(n, 1);
        for (int x = 0; x < n; ++x) std::copy(under, under + 4, canvas.row(0) + x * 4);
        DrawLayer(canvas, picture, Vector2(n * 0.5f, 0.5f), 0.0f, opacity);
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 4; ++c) {
                const float a = texels[x][3] * opacity / 255.0f;
                const long want = std::lround(texels[x][c] * opacity + under[c] * (1.0f - a));
                EXPECT_EQ(canvas.row(0)[x * 4 + c], want) << "texel " << x << " channel " << c;
            }
    }
}

// A layer drawn a band of rows at a time (as a composite spread over frames draws a large one)
// gives the canvas drawing it whole gives, rotated or not, and the rows it names are the ones it
// touches.
TEST(CompositeLayers, DrawnInBandsItIsTheLayerDrawnWhole) {
    Image picture(23, 17);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const auto a = static_cast<std::uint8_t>((x * 11 + y * 5) % 256);
            const std::uint8_t texel[4] = {static_cast<std::uint8_t>(a / 2), 0, static_cast<std::uint8_t>(a / 3), a};
            std::copy(texel, texel + 4, picture.row(y) + x * 4);
        }
    for (float rotation : {0.0f, 30.0f, 45.0f, -100.0f}) {
        for (int band : {1, 4, 9}) {
            SCOPED_TRACE(::testing::Message() << "rotation " << rotation << ", band " << band);
            Image whole(40, 32), banded(40, 32);
            whole.Fill(Color(0.2f, 0.4f, 0.6f, 1.0f));
            banded.Fill(Color(0.2f, 0.4f, 0.6f, 1.0f));
            const Vector2 at{14.3f, 20.0f};  // the layer hangs over the canvas's top
            DrawLayer(whole, picture, at, rotation, 0.8f);
            const RowSpan rows = LayerRows(banded, picture, at, rotation);
            ASSERT_LT(rows.first, rows.second);
            for (int row = rows.first; row < rows.second; row += band)
                DrawLayer(banded, picture, at, rotation, 0.8f, row, std::min(row + band, rows.second));
            EXPECT_TRUE(std::equal(whole.data(), whole.data() + whole.byteSize(), banded.data()));
            Image untouched(40, 32);
            untouched.Fill(Color(0.2f, 0.4f, 0.6f, 1.0f));
            for (int y = 0; y < 32; ++y) {
                if (y >= rows.first && y < rows.second) continue;
                EXPECT_TRUE(std::equal(whole.row(y), whole.row(y) + 40 * 4, untouched.row(y))) << "row " << y;
            }
        }
    }
}

TEST(ArtIdErrors, HexColours) {
    EXPECT_EQ(ParseHexColor("#ff0000"), Color(1, 0, 0, 1));
    EXPECT_EQ(ParseHexColor("#0f08"), Color(0, 1, 0, 0x8 / 15.0f));
    EXPECT_EQ(ParseHexColor("#00000000"), Color(0, 0, 0, 0));
    EXPECT_FALSE(ParseHexColor("ff0000").has_value());
    EXPECT_TRUE(ParseHexColor("#ff00").has_value());  // #rgba
    EXPECT_FALSE(ParseHexColor("#ff00g0").has_value());
    EXPECT_FALSE(ParseHexColor("#fffff").has_value());
}

// ---- shapes ----

// A shape made a few rows at a time (a large one spread over frames) is the picture made at once.
TEST(ShapeRaster, MadeInBandsItIsThePictureMadeAtOnce) {
    ShapeSpec circle;
    circle.type = ShapeType::Circle;
    circle.size = {61, 61};
    circle.fill = Color(0.9f, 0.6f, 0.3f, 1);
    circle.outline = Color(0.4f, 0.2f, 0.1f, 1);
    circle.outlineWidth = 5;
    ShapeSpec panel;
    panel.type = ShapeType::RoundedRect;
    panel.size = {50, 37};
    panel.cornerRadius = 12;
    panel.gradient = true;
    panel.gradientFrom = Color(0.1f, 0.2f, 0.8f, 1);
    panel.gradientTo = Color(0.9f, 0.9f, 0.2f, 0.5f);
    panel.gradientAngle = 0;  // across: the columns' colours are shared by every band
    ShapeSpec star;
    star.type = ShapeType::Polygon;
    star.points = {{0, 0}, {40, 10}, {20, 45}, {30, 5}, {5, 30}};
    star.gradient = true;
    star.gradientAngle = 30;
    for (const ShapeSpec& shape : {circle, panel, star}) {
        const Image whole = RasteriseShape(shape);
        for (int band : {1, 5, 16}) {
            SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(shape.type) << ", band " << band);
            ShapeRasteriser rows(shape);
            ASSERT_EQ(rows.width(), whole.width());
            ASSERT_EQ(rows.height(), whole.height());
            int steps = 0;
            for (; !rows.done(); ++steps) rows.Rows(band);
            EXPECT_EQ(steps, (whole.height() + band - 1) / band);
            const Image made = rows.Take();
            EXPECT_TRUE(std::equal(whole.data(), whole.data() + whole.byteSize(), made.data()));
        }
    }
}

TEST(ShapeRaster, CircleIsFilledInsideClearOutsideAndSoftOnTheEdge) {
    ShapeSpec s;
    s.type = ShapeType::Circle;
    s.size = {40, 40};
    s.fill = kRed;
    const Image img = RasteriseShape(s);
    ASSERT_EQ(img.width(), 40);
    EXPECT_TRUE(PixelIs(img, 20, 20, kRed));
    EXPECT_TRUE(PixelIs(img, 0, 0, Color::clear()));
    // A pixel the edge crosses gets partial coverage (anti-aliasing).
    const float edge = img.GetPixel(33, 34).a;  // centre 19.8 px from the middle
    EXPECT_GT(edge, 0.05f);
    EXPECT_LT(edge, 0.95f);
}

TEST(ShapeRaster, OutlineIsABandInsideTheEdge) {
    ShapeSpec s;
    s.type = ShapeType::Rect;
    s.size = {20, 10};
    s.fill = kBlue;
    s.outline = kRed;
    s.outlineWidth = 3;
    const Image img = RasteriseShape(s);
    EXPECT_TRUE(PixelIs(img, 1, 5, kRed));
    EXPECT_TRUE(PixelIs(img, 10, 1, kRed));
    EXPECT_TRUE(PixelIs(img, 10, 5, kBlue));
}

TEST(ShapeRaster, DistanceSignsForEveryShape) {
    struct Case {
        ShapeType type;
        Vector2 inside, outside;
    };
    const Case cases[] = {{ShapeType::Rect, {50, 50}, {-1, 50}},      {ShapeType::RoundedRect, {50, 50}, {1, 1}},
                          {ShapeType::Circle, {50, 50}, {2, 2}},       {ShapeType::Ellipse, {50, 50}, {2, 98}},
                          {ShapeType::Ring, {50, 95}, {50, 50}},       {ShapeType::Polygon, {5, 2}, {9, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ShapeSpec s;
        s.type = c.type;
        s.cornerRadius = 20;
        s.thickness = 10;
        s.points = {{0, 0}, {10, 0}, {5, 8}};
        EXPECT_LT(ShapeDistance(s, c.inside), 0.0f);
        EXPECT_GT(ShapeDistance(s, c.outside), 0.0f);
    }
}

TEST(ShapeRaster, GradientRunsAlongItsAngle) {
    ShapeSpec s;
    s.size = {50, 50};
    s.gradient = true;
    s.gradientFrom = kRed;
    s.gradientTo = kBlue;
    s.gradientAngle = 90;  // bottom to top
    const Image img = RasteriseShape(s);
    EXPECT_TRUE(PixelIs(img, 25, 0, kRed, 0.05f));
    EXPECT_TRUE(PixelIs(img, 25, 49, kBlue, 0.05f));
    EXPECT_TRUE(PixelIs(img, 0, 25, img.GetPixel(49, 25)));  // constant across
}

// ---- resampling ----

struct ResizeCase {
    const char* name;
    PixelFormat format;
    int width, height;
};
inline void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ImageResize : public ::testing::TestWithParam<ResizeCase> {};

// A solid picture stays that colour at any size; a left-to-right ramp keeps its ends and never
// turns back (taps in the wrong place or weights that do not sum to one show here).
TEST_P(ImageResize, KeepsSolidColoursAndRampsInOrder) {
    const ResizeCase& c = GetParam();
    const int bpp = c.format == PixelFormat::R8 ? 1 : 4;
    Image solid(13, 9, c.format);
    for (int y = 0; y < solid.height(); ++y)
        for (int x = 0; x < solid.stride(); ++x) solid.row(y)[x] = static_cast<std::uint8_t>(40 + 50 * (x % bpp));
    const Image big = solid.Resized(c.width, c.height);
    ASSERT_EQ(big.width(), c.width);
    ASSERT_EQ(big.height(), c.height);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.stride(); ++x) ASSERT_EQ(big.row(y)[x], 40 + 50 * (x % bpp)) << x << ", " << y;

    Image ramp(16, 4, c.format);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            for (int k = 0; k < bpp; ++k) ramp.row(y)[x * bpp + k] = static_cast<std::uint8_t>(x * 17);
    const Image r = ramp.Resized(c.width, c.height);
    const bool up = c.width > ramp.width();
    for (int y = 0; y < r.height(); ++y) {
        if (up) {  // the outermost samples sit on the outermost texels
            EXPECT_LE(r.row(y)[0], 17);
            EXPECT_GE(r.row(y)[(r.width() - 1) * bpp], 238);
        }
        for (int x = 1; x < r.width(); ++x)
            for (int k = 0; k < bpp; ++k) ASSERT_GE(r.row(y)[x * bpp + k], r.row(y)[(x - 1) * bpp + k]) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageResize,
                         ::testing::Values(ResizeCase{"UpRgba", PixelFormat::RGBA8, 47, 30},
                                           ResizeCase{"DownRgba", PixelFormat::RGBA8, 5, 3},
                                           ResizeCase{"UpOneChannel", PixelFormat::R8, 40, 11},
                                           ResizeCase{"DownOneChannel", PixelFormat::R8, 7, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fill leaves every texel as the first, whatever the colour's bytes and the format.
TEST(ImageFillTest, EveryTexelTakesTheColour) {
    for (PixelFormat format : {PixelFormat::RGBA8, PixelFormat::R8}) {
        for (Color c : {Color::clear(), Color::white(), Color(1.0f, 0.5f, 0.25f, 1.0f), Color(0.2f, 0.2f, 0.2f, 0.2f)}) {
            Image img(7, 5, format);
            img.SetPixel(3, 2, Color(0.1f, 0.9f, 0.3f, 0.7f));  // something to cover
            img.Fill(c);
            const int bpp = format == PixelFormat::R8 ? 1 : 4;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    EXPECT_TRUE(std::equal(img.row(y) + x * bpp, img.row(y) + (x + 1) * bpp, img.row(0)))
                        << x << "," << y << " of " << bpp << "-byte texels";
        }
    }
}

TEST(ImageResizeTest, ShrinkingByHalfAveragesNeighbours) {
    Image checker(8, 8, PixelFormat::R8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker.row(y)[x] = (x + y) % 2 ? 200 : 0;
    const Image half = checker.Resized(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_NEAR(half.row(y)[x], 100, 3) << x << ", " << y;  // edges weigh fewer texels
}

// The raster measures distances only near a shape's edge (the sure inside is filled, the sure
// outside left clear); every pixel must still follow the per-pixel rule: coverage 0.5 - distance,
// the outline a band inside the edge.
struct RasterCase {
    const char* name;
    ShapeType type;
    Vector2 size;
    float radius, outlineWidth, angle;
    bool gradient;
    std::vector<Vector2> points = {};
    float thickness = 0;
};
inline void PrintTo(const RasterCase& c, std::ostream* os) { *os << c.name; }

class ShapeRasterRule : public ::testing::TestWithParam<RasterCase> {};

TEST_P(ShapeRasterRule, EveryPixelFollowsThePerPixelRule) {
    const RasterCase& c = GetParam();
    ShapeSpec s;
    s.type = c.type;
    s.size = c.size;
    s.cornerRadius = c.radius;
    s.outlineWidth = c.outlineWidth;
    s.fill = Color(0.2f, 0.6f, 0.4f, 0.8f);
    s.outline = Color(0.9f, 0.1f, 0.3f, 1);
    s.gradient = c.gradient;
    s.points = c.points;
    s.thickness = c.thickness;
    s.gradientFrom = Color(1, 0.5f, 0, 1);
    s.gradientTo = Color(0, 0.3f, 1, 0.5f);
    s.gradientAngle = c.angle;
    const Image img = RasteriseShape(s);
    const float rad = c.angle * math::Deg2Rad;
    const Vector2 dir{std::cos(rad), std::sin(rad)};
    const float extent = std::fabs(dir.x) * c.size.x * 0.5f + std::fabs(dir.y) * c.size.y * 0.5f;
    int wrong = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float d = ShapeDistance(s, p);
            const float cover = math::Clamp01(0.5f - d);
            const float inner = c.outlineWidth > 0 ? math::Clamp01(0.5f - (d + c.outlineWidth)) : cover;
            Color fill = s.fill;
            if (c.gradient) {
                const float t = math::Clamp01(glm::dot(p - c.size * 0.5f, dir) / (2.0f * extent) + 0.5f);
                fill = Color(s.gradientFrom.r + (s.gradientTo.r - s.gradientFrom.r) * t,
                             s.gradientFrom.g + (s.gradientTo.g - s.gradientFrom.g) * t,
                             s.gradientFrom.b + (s.gradientTo.b - s.gradientFrom.b) * t,
                             s.gradientFrom.a + (s.gradientTo.a - s.gradientFrom.a) * t);
            }
            const float fa = fill.a * inner, oa = s.outline.a * (cover - inner);
            const Color want(fill.r * fa + s.outline.r * oa, fill.g * fa + s.outline.g * oa,
                             fill.b * fa + s.outline.b * oa, fa + oa);
            if (!PixelIs(img, x, y, want, 1.5f / 255.0f) && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") of " << img.width() << "x" << img.height();
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRasterRule,
    ::testing::Values(RasterCase{"FlatRect", ShapeType::Rect, {40, 30}, 0, 0, 0, false},
                      RasterCase{"FractionalRect", ShapeType::Rect, {40.4f, 29.6f}, 0, 0, 0, false},
                      RasterCase{"OutlinedRect", ShapeType::Rect, {33, 21}, 0, 4, 0, false},
                      RasterCase{"VerticalGradient", ShapeType::Rect, {24, 64}, 0, 0, 90, true},
                      RasterCase{"SlantedGradient", ShapeType::Rect, {50, 20}, 0, 0, 37, true},
                      RasterCase{"RoundedOutlinedGradient", ShapeType::RoundedRect, {60, 110}, 18, 5, 0, true},
                      RasterCase{"RoundedRadiusBeyondHalf", ShapeType::RoundedRect, {30, 12}, 40, 0, 0, false},
                      RasterCase{"ThinOutlineWiderThanTheRect", ShapeType::Rect, {6, 40}, 0, 5, 0, false},
                      RasterCase{"Circle", ShapeType::Circle, {61, 61}, 0, 0, 0, false},
                      RasterCase{"OutlinedCircleInAWideBox", ShapeType::Circle, {90, 50}, 0, 6, 0, false},
                      RasterCase{"Ellipse", ShapeType::Ellipse, {120, 44}, 0, 0, 0, false},
                      RasterCase{"OutlinedSlantedGradientEllipse", ShapeType::Ellipse, {70, 110.5f}, 0, 5, 30, true},
                      RasterCase{"EllipseThinnerThanItsOutline", ShapeType::Ellipse, {80, 6}, 0, 4, 0, false},
                      RasterCase{"Ring", ShapeType::Ring, {80, 80}, 0, 0, 0, false, {}, 14},
                      RasterCase{"OutlinedRingThickerThanItsRadius", ShapeType::Ring, {50, 50}, 0, 3, 0, false, {}, 40},
                      RasterCase{"Triangle", ShapeType::Polygon, {}, 0, 0, 0, false, {{0, 0}, {70, 0}, {43, 90}}},
                      RasterCase{"OutlinedGradientConcavePolygon", ShapeType::Polygon, {80, 60}, 0, 4, 90, true,
                                 {{0, 0}, {80, 0}, {80, 60}, {40, 20.5f}, {0, 60}}},
                      RasterCase{"PolygonWithAHorizontalEdgeOnARow", ShapeType::Polygon, {}, 0, 2, 0, false,
                                 {{0, 0}, {50, 0}, {50, 10.5f}, {20, 10.5f}, {20, 40}, {0, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- atlas ----

struct PackCase {
    const char* name;
    int page;
    std::vector<glm::ivec2> sizes;
};
inline void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }

class PackerTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackerTest, PlacementsNeverOverlapAndStayOnThePage) {
    SkylinePacker packer(GetParam().page, GetParam().page);
    std::vector<RectInt> placed;
    for (glm::ivec2 s : GetParam().sizes) {
        auto r = packer.Insert(s.x, s.y);
        if (!r) continue;
        EXPECT_EQ(r->width, s.x);
        EXPECT_EQ(r->height, s.y);
        EXPECT_GE(r->x, 0);
        EXPECT_GE(r->y, 0);
        EXPECT_LE(r->xMax(), GetParam().page);
        EXPECT_LE(r->yMax(), GetParam().page);
        for (const RectInt& o : placed) EXPECT_FALSE(r->Overlaps(o)) << r->x << "," << r->y << " vs " << o.x << "," << o.y;
        placed.push_back(*r);
    }
    EXPECT_FALSE(placed.empty());
}

std::vector<glm::ivec2> Mixed() {
    std::vector<glm::ivec2> v;
    for (int i = 0; i < 300; ++i) v.push_back({8 + (i * 37) % 120, 8 + (i * 53) % 90});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Tables, PackerTest,
                         ::testing::Values(PackCase{"equalSquares", 256, std::vector<glm::ivec2>(40, {32, 32})},
                                           PackCase{"tallThenWide", 256, {{10, 200}, {200, 10}, {50, 50}, {246, 40}, {30, 30}}},
                                           PackCase{"mixedUntilFull", 512, Mixed()},
                                           PackCase{"exactFit", 64, {{64, 32}, {32, 32}, {32, 32}, {1, 1}}},
                                           PackCase{"tooLarge", 64, {{65, 10}, {10, 10}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackerFill, ExactFitFillsTheWholePage) {
    SkylinePacker packer(64, 64);
    EXPECT_TRUE(packer.Insert(64, 32));
    EXPECT_TRUE(packer.Insert(32, 32));
    EXPECT_TRUE(packer.Insert(32, 32));
    EXPECT_FALSE(packer.Insert(1, 1));
    EXPECT_FLOAT_EQ(packer.occupancy(), 1.0f);
}

TEST(TextureAtlasTest, PicturesArePaddedAndSpillToNewPages) {
    TextureAtlas atlas(64, 2);
    std::vector<TextureAtlas::Placement> placed;
    for (int i = 0; i < 6; ++i) placed.push_back(atlas.Add(Solid(30, 30, {i / 6.0f, 0, 1, 1})));
    EXPECT_EQ(atlas.pageCount(), 2);  // four 32x32 cells per 64x64 page
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].page != placed[j].page) continue;
            RectInt a = placed[i].rect, b = placed[j].rect;
            a = {a.x - 1, a.y - 1, a.width + 2, a.height + 2};  // with the padding each side
            EXPECT_FALSE(a.Overlaps(b));
        }
    }
    // The picture's edge is repeated into the padding so filtering never reads a neighbour.
    const auto& p = placed[1];
    EXPECT_EQ(p.texture->ReadPixel(p.rect.x - 1, p.rect.y), p.texture->ReadPixel(p.rect.x, p.rect.y));
    // Too large for a page: a texture of its own.
    auto big = atlas.Add(Solid(64, 10, kRed));
    EXPECT_EQ(big.page, -1);
    EXPECT_EQ(big.texture->width(), 64);
}

// Pictures made and given back over and over (the grid's tiles while it is swiped) take the
// rooms released before them and fill no new pages; a picture of another size leaves them be.
TEST(TextureAtlasTest, AReleasedRoomIsTakenByAPictureOfItsSize) {
    TextureAtlas atlas(64, 2);
    std::vector<TextureAtlas::Placement> placed;
    for (int i = 0; i < 4; ++i) placed.push_back(atlas.Add(Solid(30, 30, kRed)));  // one full page
    ASSERT_EQ(atlas.pageCount(), 1);
    for (int round = 0; round < 10; ++round) {
        const RectInt was = placed[1].rect;
        atlas.Release(placed[1]);
        placed[1] = atlas.Add(Solid(30, 30, {0, 0, 1, 1}));
        EXPECT_EQ(placed[1].page, 0);
        EXPECT_EQ(placed[1].rect, was);
        EXPECT_EQ(placed[1].texture->ReadPixel(was.x, was.y), placed[1].texture->ReadPixel(was.x - 1, was.y));
    }
    EXPECT_EQ(atlas.pageCount(), 1);
    atlas.Release(placed[2]);
    const auto other = atlas.Add(Solid(20, 20, kRed));  // not the room's size: a new page
    EXPECT_EQ(other.page, 1);
    // A closed page keeps its rooms for what it holds; later pictures go to new pages.
    atlas.CloseOpenPages();
    EXPECT_GE(atlas.Add(Solid(30, 30, kRed)).page, 1);
}

// ---- emoji, text, composites, the cache ----

TEST(SpriteArtTest, EmojiIsColourfulWithTransparentCorners) {
    SpriteArt art;
    ArtRaster r = art.Emoji("🐱", 96);
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_EQ(r.image.width(), 96);
    ASSERT_EQ(r.image.height(), 96);
    EXPECT_GT(r.image.GetPixel(48, 48).a, 0.9f);
    for (auto [x, y] : {std::pair{0, 0}, {95, 0}, {0, 95}, {95, 95}}) EXPECT_LT(r.image.GetPixel(x, y).a, 0.05f);
    const Color c = r.image.GetStraightPixel(48, 48);
    EXPECT_GT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.2f);  // not grey: a colour glyph
}

// Heap bytes in use now, from the sanitizer's allocator when it has replaced malloc.
std::size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

TEST(SpriteArtTest, EmojiRendersLeaveNothingBehindInTheFont) {
    SpriteArt art;
    ASSERT_TRUE(art.Emoji("🐱", 96).errors.empty());  // the font is open
    const std::size_t before = HeapBytesInUse();
    for (char32_t cp = 0x1F600; cp < 0x1F600 + 40; ++cp) {
        const char utf8[] = {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                             static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F)), 0};
        EXPECT_TRUE(art.Emoji(utf8, 64).errors.empty()) << std::hex << static_cast<unsigned>(cp);
    }
    // Kept by the font, forty strike-sized glyphs would hold about 2 MB.
    EXPECT_LT(HeapBytesInUse(), before + (256u << 10));
}

TEST(SpriteArtTest, MissingEmojiGivesPlaceholderAndOneError) {
    SpriteArtCache cache(TestCacheOptions());
    LogCapture log;
    const SpriteFrame& f = cache.Get("emoji:\xF4\x8F\xBF\xBD@32");  // U+10FFFD, a private-use code point
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("U+10FFFD"));
    ASSERT_TRUE(f.valid());
    EXPECT_GT(f.GetPixel(0, 0).a, 0.9f);  // visible, not blank
    cache.Get("emoji:\xF4\x8F\xBF\xBD@32");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // cached, not reported again
}

TEST(SpriteArtTest, TextIsAPictureInItsColour) {
    SpriteArt art;
    TextSpec t;
    t.text = "Hi";
    t.size = 40;
    t.color = kRed;
    ArtRaster r = art.Text(t);
    ASSERT_TRUE(r.errors.empty());
    EXPECT_GT(r.image.width(), 20);
    EXPECT_GE(r.image.height(), 40);
    const RectInt ink = r.image.OpaqueBounds(200);
    ASSERT_FALSE(ink.empty());
    const Color c = r.image.GetStraightPixel(ink.x, ink.y);
    EXPECT_TRUE(Near(c, {1, 0, 0, c.a}, 0.05f)) << Str(c);
    TextSpec bold = t;
    bold.bold = true;
    EXPECT_GT(art.Text(bold).image.OpaqueBounds(100).width, 0);
}

TEST(SpriteArtTest, CompositeDrawsLayersOverTheBackground) {
    SpriteArtCache cache(TestCacheOptions());
    LogCapture log;
    const SpriteFrame& f = cache.Get("red_rect_on_blue.sprite.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_EQ(f.width(), 100);
    ASSERT_EQ(f.height(), 80);
    EXPECT_FLOAT_EQ(f.pixelsPerUnit, 50.0f);  // from the file
    EXPECT_TRUE(Near(f.GetPixel(30, 40), kRed));   // the rect's centre
    EXPECT_TRUE(Near(f.GetPixel(11, 31), kRed));   // inside, near its corner (10..50, 30..50)
    EXPECT_TRUE(Near(f.GetPixel(9, 40), kBlue));   // just left of it
    EXPECT_TRUE(Near(f.GetPixel(30, 51), kBlue));  // just above it
    EXPECT_TRUE(Near(f.GetPixel(95, 5), kBlue));
    EXPECT_TRUE(Near(f.GetPixel(80, 60), {0, 0.5f, 0.5f, 1}, 0.03f));  // half-transparent green over blue
}

TEST(SpriteArtTest, CompositeWithBadLayersReportsThemInOneError) {
    SpriteArtCache cache(TestCacheOptions());
    LogCapture log;
    const SpriteFrame& f = cache.Get("bad_layers.sprite.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("hexagon"));
    EXPECT_TRUE(log.Contains("colour"));
    EXPECT_TRUE(Near(f.GetPixel(5, 5), Color::white()));  // the background still stands
}

TEST(SpriteArtTest, PictureFileKeepsItsOrientation) {
    // Written by SDL itself (rows top-down), so the reader is checked against an outside writer.
    const auto dir = std::filesystem::temp_directory_path();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    const std::uint8_t top[4] = {255, 0, 0, 255}, bottom[4] = {0, 0, 255, 255};
    for (int x = 0; x < 2; ++x) {
        std::memcpy(px + x * 4, top, 4);
        std::memcpy(px + s->pitch + x * 4, bottom, 4);
    }
    const auto file = dir / "trickset_gl_orientation.bmp";
    ASSERT_EQ(SDL_SaveBMP(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
    SpriteArtCacheOptions o;
    o.art.resolvePath = [&](const std::string& p) { return (dir / p).string(); };
    SpriteArtCache cache(o);
    const SpriteFrame& f = cache.Get("trickset_gl_orientation.bmp");
    std::filesystem::remove(file);
    ASSERT_EQ(f.width(), 2);
    EXPECT_TRUE(Near(f.GetPixel(0, 1), kRed));   // y up: row 1 is the top
    EXPECT_TRUE(Near(f.GetPixel(1, 0), kBlue));
}

TEST(SpriteArtTest, APngTooLargeByItsHeaderIsOneErrorAndThePlaceholder) {
    // Only the header: the size is refused before anything would be decoded.
    auto header = [](std::uint32_t w, std::uint32_t h) {
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
        b += std::string("\x08\x06\0\0\0", 5);
        return b;
    };
    const auto dir = std::filesystem::temp_directory_path();
    SpriteArtCacheOptions o;
    o.art.resolvePath = [&](const std::string& p) { return (dir / p).string(); };
    SpriteArtCache cache(o);
    struct Case {
        std::uint32_t w, h;
    };
    for (const Case& c : {Case{100000, 16}, Case{16, 9000}, Case{5000, 5000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", c.w, c.h));
        const std::string name = fmt::format("trickset_gl_large_{}x{}.png", c.w, c.h);
        std::ofstream(dir / name, std::ios::binary) << header(c.w, c.h);
        LogCapture log;
        const SpriteFrame& f = cache.Get(name);
        std::filesystem::remove(dir / name);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("beyond"));
        EXPECT_EQ(f.width(), 32);  // the placeholder
    }
}

TEST(SpriteArtTest, TextWiderThanTheWidestPictureIsCutWithOneWarning) {
    SpriteArtCache cache(TestCacheOptions());
    LogCapture log;
    const SpriteFrame& f = cache.Get("text:" + std::string(800, 'W') + "\nshort;size=40");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_GT(f.width(), SpriteArt::kMaxTextWidthPx - 60);  // cut after the last letter that fits
    EXPECT_LE(f.width(), SpriteArt::kMaxTextWidthPx);
    EXPECT_GT(f.height(), 80);  // both lines stay
}

TEST(SpriteArtTest, SameArtIdRasterisesOnce) {
    SpriteArtCache cache(TestCacheOptions());
    const SpriteFrame& a = cache.Get("shape:circle;r=16;fill=#ff8800");
    const SpriteFrame& b = cache.Get("shape:circle;r=16;fill=#ff8800");
    const SpriteFrame& c = cache.Get("shape:circle;fill=#FF8800;r=16.0");  // another spelling
    EXPECT_EQ(cache.rasterisedCount(), 1);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&a, &c);
    cache.Get("shape:circle;r=17;fill=#ff8800");
    EXPECT_EQ(cache.rasterisedCount(), 2);
}

TEST(SpriteArtTest, BadIdGivesPlaceholderAndOneError) {
    SpriteArtCache cache(TestCacheOptions());
    LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cache.Get("shape:hexagon").valid());
    EXPECT_TRUE(cache.Get("missing.png").valid());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(SpriteArtTest, FrameCarriesIdSettingsAndPixelAccess) {
    SpriteArtCache cache(TestCacheOptions());
    const SpriteFrame& f = cache.Get("shape:rect;size=20x10;fill=#00ff00;ppu=10;pivot=0,1;border=2,3,4,5");
    EXPECT_EQ(f.pivot, Vector2(0, 1));
    EXPECT_FLOAT_EQ(f.pixelsPerUnit, 10.0f);
    EXPECT_EQ(f.border, Vector4(2, 3, 4, 5));
    EXPECT_EQ(f.worldSize(), Vector2(2, 1));
    EXPECT_TRUE(Near(f.GetPixel(10, 5), {0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(f.AlphaAtUV({0.5f, 0.5f}), 1.0f);
    EXPECT_FLOAT_EQ(f.AlphaAtUV({1.5f, 0.5f}), 0.0f);
    // The frame's UV rectangle is where its pixels sit in the atlas page.
    EXPECT_EQ(f.texture->ReadPixel(f.rect.x + 3, f.rect.y + 3), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(f.uv.x, f.rect.x / static_cast<float>(f.texture->width()));
    // Repeating art gets a texture of its own with that wrap mode.
    const SpriteFrame& tile = cache.Get("shape:rect;size=8;wrap=repeat");
    EXPECT_NE(tile.texture, f.texture);
    EXPECT_EQ(tile.texture->options().wrap, WrapMode::Repeat);
}

TEST(SpriteArtTest, RuntimeSpriteFromAGpuTextureReportsMissingPixelsOnce) {
    auto gpu = Texture::CreateGpuOnly(4, 4, PixelFormat::RGBA8);
    SpriteFrame f = SpriteFrame::FromTexture(gpu, {1, 1, 10, 10}, {0, 0}, 32.0f);
    EXPECT_EQ(f.rect, (RectInt{1, 1, 3, 3}));  // clipped to the texture
    LogCapture log;
    EXPECT_EQ(f.GetPixel(0, 0), Color::clear());
    EXPECT_EQ(f.GetPixel(1, 1), Color::clear());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// ---- art with a bound: counted users, pages released ----

TEST(SpriteArtCacheUsers, ArtLeavesWithItsLastUserAndAnEmptiedPageWithIt) {
    SpriteArtCache cache(TestCacheOptions(64));
    const std::string red = "shape:rect;size=20;fill=#ff0000", redAgain = "shape:rect;fill=#FF0000;size=20x20";
    const std::string green = "shape:rect;size=20;fill=#00ff00", blue = "shape:rect;size=20;fill=#0000ff";
    cache.Get(red);
    cache.Get(redAgain);  // another spelling: the same art, a second user
    cache.Get(green);
    ASSERT_EQ(cache.rasterisedCount(), 2);
    ASSERT_EQ(cache.atlas().pageCount(), 1);

    cache.Release(red);
    EXPECT_TRUE(cache.Contains(redAgain));  // still held by its other user
    cache.Release(redAgain);
    EXPECT_FALSE(cache.Contains(red));
    EXPECT_FALSE(cache.Contains(redAgain));
    EXPECT_EQ(cache.artCount(), 1);
    EXPECT_EQ(cache.atlas().pageCount(), 1);  // green still lives there
    cache.Release(red);                       // no user left: ignored

    // Art made after the pages were closed goes to a page of its own, which goes with it.
    cache.StartNewPages();
    const SpriteFrame& b = cache.Get(blue);
    EXPECT_NE(b.texture, cache.Get(green).texture);
    EXPECT_EQ(cache.atlas().pageCount(), 2);
    cache.Release(blue);
    EXPECT_EQ(cache.atlas().pageCount(), 1);

    // Asked for again: made again, with its pixels.
    const SpriteFrame& again = cache.Get(red);
    EXPECT_EQ(cache.rasterisedCount(), 4);
    EXPECT_TRUE(Near(again.GetPixel(10, 10), kRed));
}

// Large plain rectangles and emoji past the font's strike are kept smaller and scaled by the
// GPU; what is sized from the sprite stays the same to the bit, and pixel picks read the same
// colours (the picture is premultiplied, so compare straight colours within a step or two).
TEST(SpriteArtCompact, SmallerPicturesKeepTheArtsWorldSizeAndLook) {
    struct Case {
        const char* id;
        Vector2 worldSize;
        int artWidth;  // pixels
        bool compact;
    };
    const Case cases[] = {
        {"shape:rect;size=1600x2600;gradient=#c8e6c9,#e3f2fd;angle=90", {16, 26}, 1600, true},
        {"shape:rect;size=1080x1920;fill=#88ccff;ppu=50", {21.6f, 38.4f}, 1080, true},
        {"emoji:🐱@400", {4, 4}, 400, true},
        {"emoji:🐱@300;ppu=120", {2.5f, 2.5f}, 300, true},
        {"emoji:🐱@64", {0.64f, 0.64f}, 64, false},                                        // under the strike
        {"shape:rect;size=1600x2600;fill=#ff0000;border=8,8,8,8", {16, 26}, 1600, false},  // 9-slice
        {"shape:rect;size=1600x2600;fill=#ff0000;outline=#000;outlineWidth=8", {16, 26}, 1600, false},
        {"shape:rect;size=1600x2600;gradient=#000,#fff;angle=30", {16, 26}, 1600, false},  // not along an axis
    };
    SpriteArtCache cache(TestCacheOptions(2048));
    for (const Case& c : cases) {
        const SpriteFrame& f = cache.Get(c.id);
        EXPECT_EQ(f.worldSize(), c.worldSize) << c.id;
        EXPECT_EQ(f.width() < c.artWidth, c.compact) << c.id << ": " << f.width() << " texels";
    }
    // The gradient's colours where the full-size picture has them.
    ShapeSpec full;
    full.size = {1600, 2600};
    full.gradient = true;
    full.gradientFrom = *ParseHexColor("#c8e6c9");
    full.gradientTo = *ParseHexColor("#e3f2fd");
    full.gradientAngle = 90;
    const Image reference = RasteriseShape(full);
    const SpriteFrame& bg = cache.Get(cases[0].id);
    for (int y : {5, 60, 130, 200, 255})
        EXPECT_TRUE(Near(bg.GetPixel(80, y), reference.GetStraightPixel(800, y * 10 + 5), 0.01f)) << "row " << y;
}

class ArtOnGpuTest : public GlTest {
protected:
    // The screen cleared blue with `left` drawn over its left half and `right` over its right half.
    Image DrawHalves(SpriteFrame left, SpriteFrame right) {
        left.pixelsPerUnit = right.pixelsPerUnit = 1.0f;
        left.pivot = right.pivot = {0, 0};
        device->screen().Clear(kBlue);
        SpriteBatch b;
        b.Begin(device->screen(), PixelSpace());
        b.Draw(left, At(0, 0, 32, 64));
        b.Draw(right, At(32, 0, 32, 64));
        b.End();
        return device->screen().ReadPixels();
    }
};

TEST_F(ArtOnGpuTest, CachedArtDrawsFromItsAtlasPage) {
    SpriteArtCache cache(TestCacheOptions());
    const SpriteFrame& white = cache.White();
    SpriteFrame red = cache.Get("shape:rect;size=16;fill=#ff0000");
    EXPECT_EQ(white.texture, red.texture);  // same page: one draw call
    red.pixelsPerUnit = 1.0f;
    red.pivot = {0, 0};
    SpriteFrame w = white;
    w.pixelsPerUnit = 1.0f;
    w.pivot = {0, 0};
    device->screen().Clear(kBlue);
    batch->ResetStats();
    batch->Begin(device->screen(), PixelSpace());
    batch->Draw(w, At(0, 0, 32, 64, {0, 1, 0, 1}));
    batch->Draw(red, At(32, 0, 32, 64));
    batch->End();
    EXPECT_EQ(batch->stats().drawCalls, 1);
    const Image img = device->screen().ReadPixels();
    EXPECT_TRUE(PixelIs(img, 16, 32, {0, 1, 0, 1}));  // white tinted green: no bleeding from neighbours
    EXPECT_TRUE(PixelIs(img, 33, 1, kRed));
    EXPECT_TRUE(PixelIs(img, 62, 62, kRed));
}

// Pages keep only their pictures on the CPU and come back from them after a context loss.
TEST_F(ArtOnGpuTest, PagesComeBackAfterAContextLoss) {
    SpriteArtCache cache(TestCacheOptions());
    SpriteFrame red = cache.Get("shape:rect;size=16;fill=#ff0000");
    SpriteFrame green = cache.Get("shape:circle;size=16;fill=#00ff00");
    ASSERT_TRUE(red.texture->paged());
    ASSERT_EQ(red.texture, green.texture);
    const auto draw = [&] { return DrawHalves(red, green); };
    EXPECT_TRUE(PixelIs(draw(), 16, 32, kRed));
    batch.reset();
    device.reset();  // every GL name is gone
    EXPECT_FALSE(red.texture->resident());
    device = Device::CreateHeadless(kWidth, kHeight);
    ASSERT_NE(device, nullptr);
    const Image img = draw();
    EXPECT_TRUE(PixelIs(img, 16, 32, kRed));
    EXPECT_TRUE(PixelIs(img, 48, 32, {0, 1, 0, 1}));
}

// A picture kept on the GPU only (no CPU copy) draws like any other, reads as having no pixels,
// and a context loss brings its page's kept pictures back around the room it leaves undefined.
TEST_F(ArtOnGpuTest, APictureKeptOnTheGpuOnlyDrawsAndSurvivesAContextLossOfItsPage) {
    SpriteArtCache cache(TestCacheOptions());
    Image tile(16, 16, PixelFormat::RGBA8);
    tile.Fill(kRed);
    SpriteFrame red = cache.Add("tile", tile, {}, false);
    SpriteFrame green = cache.Get("shape:circle;size=16;fill=#00ff00");
    ASSERT_EQ(red.texture, green.texture);
    EXPECT_FALSE(red.hasPixels());
    EXPECT_TRUE(green.hasPixels());
    const auto draw = [&] { return DrawHalves(red, green); };
    EXPECT_TRUE(PixelIs(draw(), 16, 32, kRed));  // uploaded when the page was first drawn
    batch.reset();
    device.reset();
    device = Device::CreateHeadless(kWidth, kHeight);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(PixelIs(draw(), 48, 32, {0, 1, 0, 1}));
}

// A rectangle kept smaller draws the gradient the full-size picture would have.
TEST_F(ArtOnGpuTest, SmallerGradientDrawsLikeTheFullPicture) {
    SpriteArtCache cache(TestCacheOptions(2048));
    SpriteFrame bg = cache.Get("shape:rect;size=512x1024;gradient=#000000,#ffffff;angle=90");
    ASSERT_LT(bg.width(), 512);
    bg.pivot = {0, 0};
    bg.pixelsPerUnit = static_cast<float>(bg.height()) / 64.0f;  // over the whole 64 px tall screen
    device->screen().Clear(kBlue);
    batch->Begin(device->screen(), PixelSpace());
    batch->Draw(bg, SpriteDraw{});
    batch->End();
    const Image img = device->screen().ReadPixels();
    for (int y = 2; y < 62; y += 6) {
        const float t = (static_cast<float>(y) + 0.5f) / 64.0f;
        EXPECT_TRUE(PixelIs(img, 10, y, {t, t, t, 1}, 0.015f)) << "row " << y;
    }
}

}  // namespace
}  // namespace gltest
