#include "engine/render/gl/SpriteArtCache.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : "; ") + l;
    return out;
}

}  // namespace

SpriteArtCache::SpriteArtCache(SpriteArtCacheOptions options)
    : art_(std::move(options.art)), atlas_(options.pageSize, options.padding) {}

SpriteFrame SpriteArtCache::MakeFrame(Image picture, const SpriteSettings& s) {
    picture.Premultiply();
    const WrapMode wrap = s.wrap.value_or(WrapMode::Clamp);
    const FilterMode filter = s.filter.value_or(FilterMode::Linear);
    std::shared_ptr<Texture> texture;
    RectInt rect{0, 0, picture.width(), picture.height()};
    if (wrap == WrapMode::Repeat || filter == FilterMode::Nearest || picture.format() != PixelFormat::RGBA8) {
        // Repeating or point-sampled art needs sampling settings of its own.
        texture = Texture::FromImage(std::move(picture), {filter, wrap});
    } else {
        auto placed = atlas_.Add(std::move(picture));
        texture = placed.texture;
        rect = placed.rect;
    }
    return SpriteFrame::FromTexture(std::move(texture), rect, s.pivot.value_or(Vector2(0.5f)),
                                    s.pixelsPerUnit.value_or(100.0f), s.border.value_or(Vector4(0.0f)));
}

const SpriteFrame& SpriteArtCache::Get(std::string_view id) {
    if (auto it = byId_.find(id); it != byId_.end()) return *it->second;
    const std::string key(id);

    std::vector<std::string> errors;
    auto desc = ParseArtId(id, errors);
    const std::string canonical = desc ? CanonicalArtId(*desc) : "!bad:" + key;
    if (auto it = byCanonical_.find(canonical); it != byCanonical_.end()) {
        byId_.emplace(key, &it->second);
        return it->second;
    }

    ArtRaster raster;
    if (desc) {
        raster = art_.Rasterise(*desc);
    } else {
        raster.image = SpriteArt::Placeholder(32, 32);
        raster.placeholder = true;
    }
    ++rasterised_;
    errors.insert(errors.end(), raster.errors.begin(), raster.errors.end());
    if (!errors.empty()) LogError("sprite art '{}': {}", key, Join(errors));

    // Settings written in the id win over those the source carries.
    SpriteSettings settings = raster.settings;
    if (desc) {
        const SpriteSettings& o = desc->sprite;
        if (o.pivot) settings.pivot = o.pivot;
        if (o.pixelsPerUnit) settings.pixelsPerUnit = o.pixelsPerUnit;
        if (o.border) settings.border = o.border;
        if (o.filter) settings.filter = o.filter;
        if (o.wrap) settings.wrap = o.wrap;
    }
    auto [it, inserted] = byCanonical_.emplace(canonical, MakeFrame(std::move(raster.image), settings));
    (void)inserted;
    byId_.emplace(key, &it->second);
    return it->second;
}

const SpriteFrame& SpriteArtCache::Add(const std::string& key, const Image& picture, const SpriteSettings& settings) {
    if (auto it = byId_.find(key); it != byId_.end()) return *it->second;
    const std::string canonical = "added:" + key;
    auto [it, inserted] = byCanonical_.emplace(canonical, MakeFrame(picture, settings));
    (void)inserted;
    byId_.emplace(key, &it->second);
    return it->second;
}

}  // namespace engine::gl
