#pragma once
#include <memory>
#include <vector>

#include "engine/render/gl/SkylinePacker.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// Pages of premultiplied RGBA art (pageSize x pageSize textures that keep their CPU pixels),
/// filled with a skyline packer. Each picture gets `padding` pixels of room, half of it filled by
/// repeating the picture's edge texels, so linear filtering never reads a neighbour.
class TextureAtlas {
public:
    /// Pages of pageSize x pageSize pixels; `padding` pixels between pictures.
    explicit TextureAtlas(int pageSize = 2048, int padding = 2);

    /// Where a picture went.
    struct Placement {
        std::shared_ptr<Texture> texture;
        /// The picture's texels in that texture.
        RectInt rect;
        /// Page index, or -1 for a picture too large for a page (it gets a texture of its own).
        int page = -1;
    };
    /// Packs a picture into the first page with room (a new page when none has).
    Placement Add(const Image& art);
    /// The same; a picture too large for a page becomes its texture's pixels without a copy.
    Placement Add(Image&& art);

    /// Page size, padding and the pages made so far.
    int pageSize() const { return pageSize_; }
    int padding() const { return padding_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::shared_ptr<Texture>& pageTexture(int page) const { return pages_[static_cast<std::size_t>(page)].texture; }

private:
    bool FitsAPage(const Image& art) const;
    struct Page {
        SkylinePacker packer;
        std::shared_ptr<Texture> texture;
    };
    int pageSize_, padding_;
    std::vector<Page> pages_;
};

}  // namespace engine::gl
