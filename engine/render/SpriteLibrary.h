#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/render/gl/SpriteArtCache.h"

namespace engine {

class PictureDiskCache;
class Sprite;

/// Per-engine store of sprite art: one gl::SpriteArtCache (atlas pages, art rasterised once) and
/// one Sprite per art id. Paths inside art ids resolve under the assets folder and may not leave
/// it. Reached with SpriteLibrary::current().
///
/// The users of a sprite are whoever holds it. After Resources::UnloadUnusedAssets (which a
/// scene's end asks for), the next frame's start releases every sprite only the library still
/// holds, and its art with it (atlas room, pages left empty); art made after that goes to new
/// pages, so a level's own art shares pages with nothing that outlives the level.
class SpriteLibrary : public EngineSystem {
public:
    /// An empty library; art is rasterised on first request.
    SpriteLibrary();
    /// The current engine's library (created on first use); null without an engine.
    static SpriteLibrary* current();

    /// The sprite of an art id (the same object for the same id). A "name=" option names it.
    /// A file path that leaves the assets folder gives null and one error (logged, or stored in
    /// `error` when given); art that cannot be made gives a placeholder sprite (and an error
    /// logged by the art cache).
    std::shared_ptr<Sprite> Get(std::string_view artId, std::string* error = nullptr);
    /// A sprite of `artId` made at the size it is shown: the smallest picture (never larger than
    /// the art) that covers width x height pixels, for pictures stretched over a box (interface
    /// images); 100 pixels per unit of the picture, centre pivot. Read from `disk` when it holds
    /// the picture, else made and stored there (null `disk`: always made). It shares the atlas
    /// but is not one of the library's sprites: each call counts one user, and ReleaseSized gives
    /// one back (the last frees its room). The picture lives on the GPU only (no pixel reads);
    /// after a context loss (gl::Device::generation() changes) its user asks for it again. Null,
    /// with one error, for a path that leaves assets/.
    std::shared_ptr<Sprite> GetSized(std::string_view artId, int width, int height, PictureDiskCache* disk);
    /// One user of GetSized(artId, width, height) is done with it.
    void ReleaseSized(std::string_view artId, int width, int height);

    /// The sprite of `artId` from art made elsewhere (a composite composed over several frames
    /// through art().art()), held as Get holds it; an id already held keeps its sprite.
    std::shared_ptr<Sprite> Adopt(std::string_view artId, gl::ArtRaster raster);

    /// The 1x1 white sprite.
    std::shared_ptr<Sprite> White();
    /// The art cache (atlas pages, rasterise counts).
    gl::SpriteArtCache& art() { return art_; }

    /// Releases every sprite nobody but the library holds, and its art; returns how many.
    int ReleaseUnused();
    /// Sprites held now.
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

    /// Releases the unused sprites when an unload was asked for since the last frame.
    void EarlyUpdate() override;

private:
    struct Held {
        std::shared_ptr<Sprite> sprite;
        std::string artId;  // the id the art cache knows it by
    };
    std::shared_ptr<Sprite> Make(std::string_view artId, std::string* error, gl::ArtRaster* made);

    gl::SpriteArtCache art_;
    std::unordered_map<std::string, Held> sprites_;
    int unloadsSeen_ = 0;
};

}  // namespace engine
