#pragma once
#include <optional>
#include <string>
#include <vector>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/SpriteArt.h"
#include "engine/render/gl/SpriteFrame.h"
#include "engine/render/gl/TextureAtlas.h"

namespace engine::gl {

/// Settings of an art cache.
struct SpriteArtCacheOptions {
    SpriteArtOptions art;
    /// Atlas page size in pixels (square) and the room around each picture. A page's GPU storage
    /// is its whole size however little it holds (4 MB at 1024), and a level's own art rarely
    /// fills one page of 1024, so larger pages mostly hold nothing; a picture too large for a
    /// page gets a texture of its own size.
    int pageSize = 1024;
    int padding = 2;
};

/// Turns art ids into sprite frames. Each distinct art is rasterised once on the CPU and packed
/// into atlas pages; later requests for the same id (or another spelling of the same art) return
/// the cached frame. Art that cannot be made gives a visible placeholder and one logged error per
/// id. Each picture keeps its CPU pixels (not the whole page), so GetPixel works and pages rebuild
/// after a context loss; only pictures added without them (Add) live on the GPU alone.
///
/// Every Get counts one user of the art and every Release gives one back; art whose last user
/// is gone leaves the cache and its atlas room (a page left empty is dropped), and is made again
/// when asked for again.
class SpriteArtCache {
public:
    /// An empty cache; nothing is rasterised until asked for.
    explicit SpriteArtCache(SpriteArtCacheOptions options = {});

    /// The frame for an art id (see ArtDescriptor.cpp for the syntax), e.g. "emoji:🐱@256",
    /// "shape:circle;r=64;fill=#ff8800", "Sprites/bg.png", "Hints/Level4.sprite.json"; one more
    /// user of it. The reference stays valid until its art's last user releases it.
    const SpriteFrame& Get(std::string_view id);
    /// One user of the id is done with it (an id never asked for is ignored).
    void Release(std::string_view id);
    /// Art made from now on goes to new atlas pages (see TextureAtlas::CloseOpenPages).
    void StartNewPages() { atlas_.CloseOpenPages(); }
    /// How many distinct arts are held.
    int artCount() const { return static_cast<int>(byCanonical_.size()); }
    /// True when the id was requested before.
    bool Contains(std::string_view id) const { return byId_.find(id) != byId_.end(); }
    /// The 1x1 white sprite (in the atlas, so it batches with other art).
    const SpriteFrame& White() { return Get("white"); }

    /// Adds a picture made elsewhere under `key` (an existing key keeps its frame). Straight RGBA
    /// is premultiplied first; R8 pictures get a texture of their own. With `keepPixels` false a
    /// picture on an atlas page keeps no CPU copy (see TextureAtlas::Add): for pictures nothing
    /// reads, whose owner makes them again after a context loss.
    const SpriteFrame& Add(const std::string& key, const Image& picture, const SpriteSettings& settings = {},
                           bool keepPixels = true);

    /// The art of `id` made elsewhere (a composite composed over several frames with art()) put
    /// in the cache as Get would have made it; one more user. An id already held keeps its art.
    const SpriteFrame& Put(std::string_view id, ArtRaster raster);
    /// The rasteriser (fonts and path resolution of this cache).
    SpriteArt& art() { return art_; }

    /// Art id `id` made to cover width x height pixels (SpriteArt::RasteriseToCover), not cached:
    /// for pictures kept under a key of their own with Add. Problems are logged as Get logs them.
    ArtRaster RasteriseToCover(std::string_view id, int width, int height);

    /// How many pictures were rasterised (every cache miss counts one).
    int rasterisedCount() const { return rasterised_; }
    const TextureAtlas& atlas() const { return atlas_; }

private:
    struct Entry {
        SpriteFrame frame;
        TextureAtlas::Placement placement;
        int users = 0;
        std::vector<std::string> ids;  // the spellings that lead here
        std::string canonical;
    };
    Entry MakeEntry(Image picture, const SpriteSettings& settings, bool keepPixels = true);
    const SpriteFrame& Insert(const std::string& canonical, const std::string& id, Entry entry);
    // What a lookup that missed learnt about the id.
    struct Lookup {
        std::string key, canonical;
        std::optional<ArtDescriptor> desc;
        std::vector<std::string> errors;
    };
    // The held frame of the id (one more user), or null with `look` filled.
    const SpriteFrame* Find(std::string_view id, Lookup& look);
    const SpriteFrame& Finish(Lookup& look, ArtRaster raster);

    // Lookups by string_view, so a cache hit allocates nothing.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V> using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    SpriteArt art_;
    TextureAtlas atlas_;
    Map<Entry> byCanonical_;
    Map<Entry*> byId_;
    int rasterised_ = 0;
};

}  // namespace engine::gl
