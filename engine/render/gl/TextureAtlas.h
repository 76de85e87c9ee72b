#pragma once
#include <memory>
#include <vector>

#include "engine/render/gl/SkylinePacker.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// Pages of premultiplied RGBA art (pageSize x pageSize paged textures: GPU storage that keeps
/// only the pictures placed in it), filled with a skyline packer. Each picture gets `padding`
/// pixels of room, half of it filled by repeating the picture's edge texels, so linear filtering
/// never reads a neighbour. A released picture's room is taken again only by a picture of the
/// same size on a page still open (pictures made and given back over and over, like the level
/// grid's tiles while it is swiped, then fill no new pages); a page whose pictures are all
/// released is dropped (its texture goes with the last sprite reading it). Closing the open
/// pages sends later pictures to new ones, so art made together can go together.
class TextureAtlas {
public:
    /// Pages of pageSize x pageSize pixels; `padding` pixels between pictures.
    explicit TextureAtlas(int pageSize = 1024, int padding = 2);

    /// Where a picture went.
    struct Placement {
        std::shared_ptr<Texture> texture;
        /// The picture's texels in that texture.
        RectInt rect;
        /// Page index, or -1 for a picture too large for a page (it gets a texture of its own).
        int page = -1;
        /// The CPU picture holding the texels (the padded copy on a page; null when not kept) and
        /// where `rect`'s bottom-left texel sits in it.
        std::shared_ptr<const Image> picture;
        glm::ivec2 pictureOrigin{0, 0};
        /// The texels the picture covers on its page, padding included.
        RectInt area;
    };
    /// Packs a picture into the first page with room (a new page when none has). With
    /// `keepPixels` false a picture on a page keeps no CPU copy once uploaded (Texture::Place):
    /// no `picture` in the placement, and its owner makes it again after a context loss.
    Placement Add(const Image& art, bool keepPixels = true);
    /// The same; a picture too large for a page becomes its texture's pixels without a copy.
    Placement Add(Image&& art, bool keepPixels = true);

    /// Gives back a placement Add returned (once); a page left with none is dropped.
    void Release(const Placement& placement);
    /// Later pictures go to new pages; the pages there are now keep what they hold.
    void CloseOpenPages();

    /// Page size, padding and the pages held now.
    int pageSize() const { return pageSize_; }
    int padding() const { return padding_; }
    int pageCount() const;
    /// The texture of page index `page` (null for a dropped page).
    const std::shared_ptr<Texture>& pageTexture(int page) const { return pages_[static_cast<std::size_t>(page)].texture; }

private:
    bool FitsAPage(const Image& art) const;
    struct Page {
        SkylinePacker packer;
        std::shared_ptr<Texture> texture;  // null once dropped (the slot is reused)
        bool open = true;
        std::vector<RectInt> freeRooms;  // released cells (padding included), for a picture of their size
    };
    int pageSize_, padding_;
    std::vector<Page> pages_;
};

}  // namespace engine::gl
