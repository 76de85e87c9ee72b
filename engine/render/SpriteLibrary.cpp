/*
 * Turns art ids into shared sprites and drops them once nobody uses them. Get and Adopt both go
 * through Make, which looks in the map, strips the name option, checks the path and then asks the
 * art cache for the picture. GetSized bypasses the map and works with the art cache and an
 * optional disk cache under a key made of id and size. EarlyUpdate watches the resource cache's
 * unload counter and runs ReleaseUnused when it has moved.
 */
#include "engine/render/SpriteLibrary.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ResourceCache.h"
#include "engine/data/Resources.h"
#include "engine/render/PictureDiskCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/ArtDescriptor.h"

namespace engine {

namespace {

gl::SpriteArtCacheOptions LibraryOptions() {
    gl::SpriteArtCacheOptions o;
    // Paths in art ids and composites live under assets/ and may not leave it.
    o.art.resolvePath = [](const std::string& path) -> std::string {
        // The text is checked first, then the joined path. A path failing either check is replaced
        // by marker text, so a real location is returned only when it lies inside assets.
        if (!Resources::IsSafePath(path)) return "<unsafe path: " + path + ">";
        const std::filesystem::path file = Resources::root() / path;
        std::string reason;
        if (!Resources::IsInsideAssets(file, &reason)) {
            LogError("Resources: {}", reason);
            return "<unsafe path: " + path + ">";
        }
        return file.string();
    };
    return o;
}

// Splits off a "name=..." option (not art): returns the id without it and the name, if any.
std::string StripNameOption(std::string_view id, std::string& name) {
    // Starts with one empty segment so that back() is valid from the first character.
    std::vector<std::string> segments(1);
    for (std::size_t i = 0; i < id.size(); ++i) {
        // An escaped character stays in its segment, so "\;" does not split. The backslash is kept
        // because the result is parsed again as an art id.
        if (id[i] == '\\' && i + 1 < id.size()) {
            segments.back() += id[i];
            segments.back() += id[++i];
        } else if (id[i] == ';') {
            segments.emplace_back();
        } else {
            segments.back() += id[i];
        }
    }
    std::string out;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The first segment is the art itself and is never read as an option.
        // "white;ppu=1;name=white" becomes "white;ppu=1" with the name "white"; if several names
        // are given, the last one wins.
        if (i > 0 && segments[i].rfind("name=", 0) == 0) {
            name = segments[i].substr(5);
            continue;
        }
        if (!out.empty() || i > 0) out += ';';
        out += segments[i];
    }
    return out;
}

// "Sprites/hints/Hint3.sprite.json" -> "Hint3".
std::string FileStem(const std::string& path) {
    std::string file = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    // 12 is the length of ".sprite.json". It is tested before the last dot, which alone would
    // leave "Hint3.sprite".
    if (file.size() > 12 && file.compare(file.size() - 12, 12, ".sprite.json") == 0) return file.substr(0, file.size() - 12);
    const auto dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// True when the art id names no file or a file under assets/; else false with the reason.
bool SafeArtPath(std::string_view artId, const std::optional<gl::ArtDescriptor>& desc, bool& file, std::string* error) {
    // An id that did not parse counts as naming no file and passes, and `desc` is read below only
    // when `file` is true.
    file = desc && (desc->kind == gl::ArtKind::Picture || desc->kind == gl::ArtKind::Composite);
    std::string reason;
    if (!file || Resources::IsSafePath(desc->path, &reason)) return true;
    reason = fmt::format("sprite '{}': {}", artId, reason);
    if (error) *error = reason;
    else Log::Error(reason);
    return false;
}

}  // namespace

SpriteLibrary::SpriteLibrary() : art_(LibraryOptions()) {}

SpriteLibrary* SpriteLibrary::current() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<SpriteLibrary>() : nullptr;
}

std::shared_ptr<Sprite> SpriteLibrary::Get(std::string_view artId, std::string* error) { return Make(artId, error, nullptr); }

std::shared_ptr<Sprite> SpriteLibrary::Adopt(std::string_view artId, gl::ArtRaster raster) {
    return Make(artId, nullptr, &raster);
}

std::shared_ptr<Sprite> SpriteLibrary::Make(std::string_view artId, std::string* error, gl::ArtRaster* made) {
    // The map is keyed by the full id, name option included, so the same art under two names gives
    // two sprites. When the id is already held, a raster passed to Adopt goes unused.
    if (auto it = sprites_.find(std::string(artId)); it != sprites_.end()) return it->second.sprite;
    std::string name;
    const std::string id = StripNameOption(artId, name);
    std::vector<std::string> errors;
    auto desc = gl::ParseArtId(id, errors);
    bool file = false;
    if (!SafeArtPath(artId, desc, file, error)) return nullptr;
    if (name.empty()) name = file ? FileStem(desc->path) : id;
    // The art cache gets the id without its name, so renaming a sprite does not make its art a
    // different entry.
    auto sprite = std::make_shared<Sprite>(made ? art_.Put(id, std::move(*made)) : art_.Get(id), std::move(name));
    sprites_.emplace(std::string(artId), Held{sprite, id});
    return sprite;
}

std::shared_ptr<Sprite> SpriteLibrary::GetSized(std::string_view artId, int width, int height, PictureDiskCache* disk) {
    std::vector<std::string> errors;
    bool file = false;
    if (!SafeArtPath(artId, gl::ParseArtId(artId, errors), file, nullptr)) return nullptr;
    // ReleaseSized builds the same key from the same three values, so a caller must give back
    // exactly the id and size it asked for.
    const std::string key = PictureDiskCache::Key(artId, width, height);
    // The picture is already in the atlas under this key, so an empty image is passed and the disk
    // is not read.
    if (art_.Contains(key)) return std::make_shared<Sprite>(art_.Add(key, gl::Image()), std::string(artId));
    std::optional<gl::Image> picture = disk ? disk->Load(key) : std::nullopt;
    if (!picture) {
        gl::ArtRaster raster = art_.RasteriseToCover(artId, width, height);
        // Art that could not be made is not kept: mended art shows on the next run.
        if (disk && raster.errors.empty() && !raster.placeholder) disk->Store(key, raster.image);
        // Moved only after the store above, which still needs the image.
        picture = std::move(raster.image);
    }
    return std::make_shared<Sprite>(art_.Add(key, *picture, {}, false), std::string(artId));
}

void SpriteLibrary::ReleaseSized(std::string_view artId, int width, int height) {
    art_.Release(PictureDiskCache::Key(artId, width, height));
}

int SpriteLibrary::ReleaseUnused() {
    int released = 0;
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        // A count of one is the map's own reference, so any outside holder keeps the sprite.
        if (it->second.sprite.use_count() > 1) {
            ++it;
            continue;
        }
        // Must come before the erase, which destroys the entry that owns this id.
        art_.Release(it->second.artId);
        it = sprites_.erase(it);
        ++released;
    }
    if (released > 0) art_.StartNewPages();
    return released;
}

void SpriteLibrary::EarlyUpdate() {
    Engine* e = Engine::current();
    const ResourceCache* cache = e ? e->FindSystem<ResourceCache>() : nullptr;
    // Comparing counters folds several requests into one sweep: going from 3 to 5 between two
    // frames releases once.
    if (!cache || cache->unloadRequests() == unloadsSeen_) return;
    unloadsSeen_ = cache->unloadRequests();
    ReleaseUnused();
}

std::shared_ptr<Sprite> SpriteLibrary::White() {
    // One world unit square at scale 1, like a 1x1 texture at 1 pixel per unit.
    return Get("white;ppu=1;name=white");
}

}  // namespace engine
