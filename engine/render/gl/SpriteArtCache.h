#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/SpriteArt.h"
#include "engine/render/gl/SpriteFrame.h"
#include "engine/render/gl/TextureAtlas.h"

namespace engine::gl {

/// Settings of an art cache.
struct SpriteArtCacheOptions {
    SpriteArtOptions art;
    /// Atlas page size in pixels (square) and the room around each picture.
    int pageSize = 2048;
    int padding = 2;
};

/// Turns art ids into sprite frames. Each distinct art is rasterised once on the CPU and packed
/// into atlas pages; later requests for the same id (or another spelling of the same art) return
/// the cached frame. Art that cannot be made gives a visible placeholder and one logged error per
/// id. Pages keep their CPU pixels, so GetPixel works and textures rebuild after a context loss.
class SpriteArtCache {
public:
    /// An empty cache; nothing is rasterised until asked for.
    explicit SpriteArtCache(SpriteArtCacheOptions options = {});

    /// The frame for an art id (see ArtDescriptor.cpp for the syntax), e.g. "emoji:🐱@256",
    /// "shape:circle;r=64;fill=#ff8800", "Sprites/bg.png", "Hints/Level4.sprite.json".
    /// The reference stays valid for the cache's life.
    const SpriteFrame& Get(std::string_view id);
    /// True when the id was requested before.
    bool Contains(std::string_view id) const { return byId_.find(id) != byId_.end(); }
    /// The 1x1 white sprite (in the atlas, so it batches with other art).
    const SpriteFrame& White() { return Get("white"); }

    /// Adds a picture made elsewhere under `key` (an existing key keeps its frame). Straight RGBA
    /// is premultiplied first; R8 pictures get a texture of their own.
    const SpriteFrame& Add(const std::string& key, const Image& picture, const SpriteSettings& settings = {});

    /// How many pictures were rasterised (every cache miss counts one).
    int rasterisedCount() const { return rasterised_; }
    const TextureAtlas& atlas() const { return atlas_; }

private:
    SpriteFrame MakeFrame(Image picture, const SpriteSettings& settings);

    // Lookups by string_view, so a cache hit allocates nothing.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V> using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    SpriteArt art_;
    TextureAtlas atlas_;
    Map<SpriteFrame> byCanonical_;
    Map<const SpriteFrame*> byId_;
    int rasterised_ = 0;
};

}  // namespace engine::gl
