// Fuzz target: art ids and composite files. Parsing never allocates without bound, a parsed id's
// canonical spelling parses back to itself, and composite layers draw anywhere safely.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/ArtDescriptor.h"
#include "engine/render/gl/CompositeArt.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/ShapeRaster.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine::gl;

namespace {
// Small enough to draw on every input; larger shapes are only parsed.
constexpr float kDrawnSide = 96.0f;

void CheckArt(const ArtDescriptor& art) {
    FUZZ_CHECK(ArtSizeProblem(art).empty());
    if (art.kind == ArtKind::Shape && art.shape.size.x <= kDrawnSide && art.shape.size.y <= kDrawnSide &&
        art.shape.type != ShapeType::Polygon)
        RasteriseShape(art.shape);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    if (auto desc = ParseArtId(text, errors)) {
        CheckArt(*desc);
        const std::string canonical = CanonicalArtId(*desc);
        std::vector<std::string> again;
        auto reread = ParseArtId(canonical, again);
        FUZZ_CHECK(reread.has_value());
        FUZZ_CHECK(CanonicalArtId(*reread) == canonical);
    }
    errors.clear();
    if (auto comp = ParseComposite(text, errors)) {
        FUZZ_CHECK(comp->width >= 1 && comp->height >= 1 && comp->width <= kMaxArtSide && comp->height <= kMaxArtSide);
        Image canvas(std::min(comp->width, 64), std::min(comp->height, 64));
        Image picture(8, 8);
        picture.Fill(engine::Color::white());
        for (const CompositeLayer& layer : comp->layers) {
            CheckArt(layer.art);
            if (layer.size) FUZZ_CHECK(layer.size->x <= kMaxArtSide && layer.size->y <= kMaxArtSide);
            DrawLayer(canvas, picture, layer.position, layer.rotation, layer.opacity);
        }
    }
    return 0;
}
