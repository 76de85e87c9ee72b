#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class PictureDiskCache;
}

namespace Velmora::Trickset {

class WidgetInfo;

/// The pictures of the selection grid's widgets. Each is made at the size its tile is shown (not
/// at its art's full size), only while its page is within one swipe of the page the scroller
/// stands on or moves to, nearest page first, a few a frame within a CPU budget; a page that
/// falls out of reach gives its pictures back (the widgets show their hidden picture again).
/// Made pictures are kept on disk, in the data folder's "GridPictures", and read back there.
/// They live on the GPU only, so a new GL context has them made again.
class GridPictures {
public:
    /// Pages on each side of the centre page that hold pictures.
    static constexpr int kReach = 1;
    /// CPU milliseconds a frame may spend making pictures; at least one is made a frame while any
    /// is wanted.
    static constexpr double kFrameBudgetMs = 4.0;

    GridPictures();
    ~GridPictures();
    GridPictures(const GridPictures&) = delete;
    GridPictures& operator=(const GridPictures&) = delete;

    /// A widget on page `page` whose picture this makes (when its level has one).
    void Add(WidgetInfo* widget, int page);
    /// Gives every picture back and forgets the widgets.
    void Clear();
    /// One frame: releases the pictures of pages out of reach of `centrePage` (all of them after
    /// the GL context changed), then makes wanted ones until `budgetMs` of this thread's CPU time
    /// is spent.
    void Update(int centrePage, double budgetMs = kFrameBudgetMs);

    /// The pages that hold at least one picture now, ascending.
    std::vector<int> PagesWithPictures() const;
    /// Pictures held now.
    int pictureCount() const;
    /// Wanted pictures not made yet.
    int pendingCount() const;

private:
    struct Tile;
    bool Wanted(const Tile& tile) const;
    void Show(Tile& tile);
    void Release(Tile& tile);

    std::vector<Tile> tiles_;
    std::unique_ptr<engine::PictureDiskCache> disk_;
    int centre_ = 0;
    std::uint64_t context_ = 0;  // the GL context the held pictures were uploaded to
};

}  // namespace Velmora::Trickset
