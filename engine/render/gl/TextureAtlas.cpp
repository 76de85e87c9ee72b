/*
 * Packs RGBA8 pictures into shared square pages and takes their room back. Add goes through the
 * open pages in order, trying a released cell of equal size before the packer, and starts a new
 * page when none has room. Release finds the page by index and checks its texture; a dropped page
 * keeps its slot in `pages_`, so the indices in other placements stay valid.
 */
#include "engine/render/gl/TextureAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

// The picture with `e` texels of its own edge repeated on every side.
Image Extrude(const Image& art, int e) {
    Image out(art.width() + 2 * e, art.height() + 2 * e, art.format());
    out.premultiplied = art.premultiplied;
    const int bpp = BytesPerPixel(art.format());
    for (int y = 0; y < out.height(); ++y) {
        const int sy = std::clamp(y - e, 0, art.height() - 1);
        std::uint8_t* dst = out.row(y);
        const std::uint8_t* src = art.row(sy);
        for (int x = 0; x < out.width(); ++x) {
            // For art 4 texels wide and e = 1, output columns 0 to 5 read source columns 0, 0, 1,
            // 2, 3, 3. The art must not be empty, or the clamp range would be inverted.
            const int sx = std::clamp(x - e, 0, art.width() - 1);
            std::memcpy(dst + x * bpp, src + sx * bpp, static_cast<std::size_t>(bpp));
        }
    }
    return out;
}

}  // namespace

TextureAtlas::TextureAtlas(int pageSize, int padding) : pageSize_(std::max(pageSize, 16)), padding_(std::max(padding, 0)) {}

bool TextureAtlas::FitsAPage(const Image& art) const {
    return art.width() + padding_ <= pageSize_ && art.height() + padding_ <= pageSize_;
}

int TextureAtlas::pageCount() const {
    int n = 0;
    for (const Page& p : pages_) n += p.texture ? 1 : 0;
    return n;
}

TextureAtlas::Placement TextureAtlas::Add(Image&& art, bool keepPixels) {
    if (art.empty() || art.format() != PixelFormat::RGBA8 || FitsAPage(art))
        return Add(static_cast<const Image&>(art), keepPixels);
    Placement out;
    // Taken before the move, while `art` still has its size.
    out.rect = {0, 0, art.width(), art.height()};
    out.texture = Texture::FromImage(std::move(art));
    return out;
}

TextureAtlas::Placement TextureAtlas::Add(const Image& art, bool keepPixels) {
    Placement out;
    if (art.empty() || art.format() != PixelFormat::RGBA8) {
        LogError("texture atlas: only non-empty RGBA8 pictures are packed");
        return out;
    }
    const int cellW = art.width() + padding_, cellH = art.height() + padding_;
    if (!FitsAPage(art)) {
        out.texture = Texture::FromImage(art);
        out.rect = {0, 0, art.width(), art.height()};
        return out;
    }
    std::optional<RectInt> cell;
    std::size_t page = 0;
    for (; page < pages_.size() && !cell; ++page) {
        Page& p = pages_[page];
        if (!p.texture || !p.open) continue;
        const auto room = std::find_if(p.freeRooms.begin(), p.freeRooms.end(),
                                       [&](const RectInt& r) { return r.width == cellW && r.height == cellH; });
        if (room != p.freeRooms.end()) {
            cell = *room;
            p.freeRooms.erase(room);
        } else {
            cell = p.packer.Insert(cellW, cellH);
        }
        // Leaving before ++page runs keeps `page` on the page that gave the cell.
        if (cell) break;
    }
    if (!cell) {
        // A new page, in the slot of a dropped one when there is one. Allocated on the GPU only:
        // nothing is zeroed or kept for the empty room.
        Page fresh{SkylinePacker(pageSize_, pageSize_), Texture::CreatePaged(pageSize_, pageSize_)};
        for (page = 0; page < pages_.size() && pages_[page].texture; ++page) {
        }
        if (page == pages_.size()) pages_.push_back(std::move(fresh));
        else pages_[page] = std::move(fresh);
        // FitsAPage held above, so the cell is no larger than the empty page.
        cell = pages_[page].packer.Insert(cellW, cellH);
    }
    // With padding 2, half and extrude are both 1: 4x4 art in a cell at (10, 20) covers a 6x6 area
    // from (10, 20), and its own texels start at (11, 21). With padding 4, half is 2 but extrude
    // stays 1, so the outermost ring of the cell is not written.
    const int half = padding_ / 2;
    const int extrude = std::min(half, 1);
    auto padded = std::make_shared<const Image>(extrude > 0 ? Extrude(art, extrude) : art);
    out.area = {cell->x + half - extrude, cell->y + half - extrude, padded->width(), padded->height()};
    pages_[page].texture->Place(out.area, padded, keepPixels);
    out.texture = pages_[page].texture;
    out.rect = {cell->x + half, cell->y + half, art.width(), art.height()};
    out.page = static_cast<int>(page);
    if (keepPixels) out.picture = std::move(padded);
    out.pictureOrigin = {extrude, extrude};
    return out;
}

void TextureAtlas::Release(const Placement& placement) {
    if (placement.page < 0 || placement.page >= static_cast<int>(pages_.size())) return;
    Page& page = pages_[static_cast<std::size_t>(placement.page)];
    // The slot may have been dropped or refilled since; a placement whose texture differs is
    // ignored.
    if (!page.texture || page.texture != placement.texture) return;
    page.texture->Unplace(placement.area);
    if (page.texture->placedCount() == 0) {
        page = Page{SkylinePacker(1, 1), nullptr, false, {}};
        return;
    }
    const int half = padding_ / 2;
    // Rebuilds the cell from the art's rectangle: 4x4 at (11, 21) with padding 2 gives back 6x6 at
    // (10, 20). Releasing a placement twice could list its room twice and let two pictures share
    // it.
    page.freeRooms.push_back(
        {placement.rect.x - half, placement.rect.y - half, placement.rect.width + padding_, placement.rect.height + padding_});
}

void TextureAtlas::CloseOpenPages() {
    for (Page& p : pages_) p.open = false;
}

}  // namespace engine::gl
