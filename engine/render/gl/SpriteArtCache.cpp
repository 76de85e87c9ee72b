/*
 * Turns art ids into sprite frames and shares each frame among its users by counting them. Find
 * looks an id up as spelled, then by its canonical form; when both miss, Get rasterises the art or
 * Put takes a raster made elsewhere, and both go on through Finish, MakeEntry and Insert.
 * byCanonical_ owns the entries while byId_ holds pointers into it, one per spelling, so the two
 * maps must change together. A frame taken through Get, Put or Add is given back with Release;
 * RasteriseToCover stores nothing and counts no user.
 */
#include "engine/render/gl/SpriteArtCache.h"

#include <cmath>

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

SpriteArtCache::Entry SpriteArtCache::MakeEntry(Image picture, const SpriteSettings& s, bool keepPixels) {
    picture.Premultiply();
    const WrapMode wrap = s.wrap.value_or(WrapMode::Clamp);
    const FilterMode filter = s.filter.value_or(FilterMode::Linear);
    Entry e;
    if (wrap == WrapMode::Repeat || filter == FilterMode::Nearest || picture.format() != PixelFormat::RGBA8) {
        // Repeating or point-sampled art needs sampling settings of its own.
        e.placement.rect = {0, 0, picture.width(), picture.height()};
        // Takes the pixels away, so the rect has to read the size before this move. keepPixels has
        // no effect on this path.
        e.placement.texture = Texture::FromImage(std::move(picture), {filter, wrap});
    } else {
        e.placement = atlas_.Add(std::move(picture), keepPixels);
    }
    e.frame = SpriteFrame::FromTexture(e.placement.texture, e.placement.rect, s.pivot.value_or(Vector2(0.5f)),
                                       s.pixelsPerUnit.value_or(100.0f), s.border.value_or(Vector4(0.0f)));
    e.frame.picture = e.placement.picture;
    e.frame.pictureOrigin = e.placement.pictureOrigin;
    return e;
}

// Users are counted per art, not per spelling. If two spellings were requested once each, users is
// 2: the first Release under either one leaves 1, the second erases both spellings and the entry.
void SpriteArtCache::Release(std::string_view id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    Entry* e = it->second;
    if (--e->users > 0) return;
    for (const std::string& alias : e->ids) byId_.erase(alias);
    atlas_.Release(e->placement);
    // Moved out so that erase is not handed a key living inside the entry it destroys; e dangles
    // after the erase.
    const std::string canonical = std::move(e->canonical);
    byCanonical_.erase(canonical);
}

const SpriteFrame* SpriteArtCache::Find(std::string_view id, Lookup& look) {
    if (auto it = byId_.find(id); it != byId_.end()) {
        ++it->second->users;
        return &it->second->frame;
    }
    look.key = std::string(id);
    look.desc = ParseArtId(id, look.errors);
    // An id that fails to parse is filed under its own spelling, so its placeholder is held like
    // other art and repeat requests neither parse nor log again.
    look.canonical = look.desc ? CanonicalArtId(*look.desc) : "!bad:" + look.key;
    if (auto it = byCanonical_.find(look.canonical); it != byCanonical_.end()) {
        Entry& e = it->second;
        ++e.users;
        // Recorded so that Release can erase this spelling too; otherwise byId_ would keep a
        // pointer to a dead entry.
        e.ids.push_back(look.key);
        byId_.emplace(look.key, &e);
        return &e.frame;
    }
    return nullptr;
}

const SpriteFrame& SpriteArtCache::Get(std::string_view id) {
    Lookup look;
    if (const SpriteFrame* held = Find(id, look)) return *held;
    ArtRaster raster;
    if (look.desc) {
        raster = art_.RasteriseForSprite(*look.desc);
    } else {
        raster.image = SpriteArt::Placeholder(32, 32);
        raster.placeholder = true;
    }
    return Finish(look, std::move(raster));
}

const SpriteFrame& SpriteArtCache::Put(std::string_view id, ArtRaster raster) {
    Lookup look;
    // If the id is already held, the given raster is dropped and the held frame gains a user.
    if (const SpriteFrame* held = Find(id, look)) return *held;
    return Finish(look, std::move(raster));
}

const SpriteFrame& SpriteArtCache::Finish(Lookup& look, ArtRaster raster) {
    const std::string& key = look.key;
    const std::optional<ArtDescriptor>& desc = look.desc;
    std::vector<std::string>& errors = look.errors;
    ++rasterised_;
    errors.insert(errors.end(), raster.errors.begin(), raster.errors.end());
    if (!errors.empty()) LogError("sprite art '{}': {}", key, Join(errors));
    if (!raster.warnings.empty()) LogWarning("sprite art '{}': {}", key, Join(raster.warnings));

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
    // Runs after the merge, so a value written in the id is converted too; 100 stands in when
    // neither side sets one.
    if (raster.artPixelsPerTexel != 1.0f)
        settings.pixelsPerUnit = TexelPixelsPerUnit(settings.pixelsPerUnit.value_or(100.0f), raster.artPixelsPerTexel);
    return Insert(look.canonical, key, MakeEntry(std::move(raster.image), settings));
}

ArtRaster SpriteArtCache::RasteriseToCover(std::string_view id, int width, int height) {
    std::vector<std::string> errors;
    auto desc = ParseArtId(id, errors);
    ArtRaster raster;
    if (desc) {
        raster = art_.RasteriseToCover(*desc, width, height);
    } else {
        raster.image = SpriteArt::Placeholder(32, 32);
        raster.placeholder = true;
    }
    ++rasterised_;
    // Parse errors go in front, so the log and the caller see them before those from rasterising.
    raster.errors.insert(raster.errors.begin(), errors.begin(), errors.end());
    if (!raster.errors.empty()) LogError("sprite art '{}': {}", id, Join(raster.errors));
    if (!raster.warnings.empty()) LogWarning("sprite art '{}': {}", id, Join(raster.warnings));
    return raster;
}

const SpriteFrame& SpriteArtCache::Insert(const std::string& canonical, const std::string& id, Entry entry) {
    entry.users = 1;
    entry.ids.push_back(id);
    entry.canonical = canonical;
    // std::unordered_map does not move its elements when it rehashes, so the pointer put in byId_
    // and the returned reference hold until the entry is erased.
    auto [it, inserted] = byCanonical_.emplace(canonical, std::move(entry));
    (void)inserted;
    byId_.emplace(id, &it->second);
    return it->second.frame;
}

const SpriteFrame& SpriteArtCache::Add(const std::string& key, const Image& picture, const SpriteSettings& settings,
                                       bool keepPixels) {
    if (auto it = byId_.find(key); it != byId_.end()) {
        ++it->second->users;
        return it->second->frame;
    }
    // MakeEntry takes its picture by value, so premultiplying changes a copy and not the caller's
    // image.
    return Insert("added:" + key, key, MakeEntry(picture, settings, keepPixels));
}

}  // namespace engine::gl
