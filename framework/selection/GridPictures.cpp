/*
 * Keeps made-to-size pictures on the widgets near the centre page. Add only records a tile;
 * Update, meant to run each frame, stores the centre page, releases tiles that Wanted rejects,
 * then lets Show fetch pictures until the budget is spent. A tile's shown flag says whether it
 * holds a sized sprite from the SpriteLibrary, and Release pairs each successful Show with one
 * ReleaseSized.
 */
#include "framework/selection/GridPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/core/ThreadCpuTime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/render/PictureDiskCache.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/RectTransform.h"
#include "framework/selection/WidgetInfo.h"

namespace Velmora::Trickset {

namespace {
constexpr const char* kDiskFolder = "GridPictures";
constexpr int kSizeStep = 4;  // pixels: tile sizes round up to this, so a hair's change shares pictures
constexpr int kMinSide = 8;   // pixels

// For example 101.2 becomes 102 and then (102 + 3) / 4 * 4 = 104; a size of 0 becomes 8.
int RoundUp(float pixels) {
    const int whole = std::max(kMinSide, static_cast<int>(std::ceil(pixels)));
    return (whole + kSizeStep - 1) / kSizeStep * kSizeStep;
}
}  // namespace

// While shown is true, artId, width and height are what the sprite was asked for with, and Release
// hands the same three back, so they must not change in between.
struct GridPictures::Tile {
    engine::Ref<WidgetInfo> widget;
    int page = 0;
    std::string artId;  // empty: the level has no picture
    int width = 0, height = 0;
    bool shown = false;
};

GridPictures::GridPictures()
    : disk_(std::make_unique<engine::PictureDiskCache>(engine::Paths::userDataPath() / kDiskFolder)) {}

GridPictures::~GridPictures() { Clear(); }

void GridPictures::Add(WidgetInfo* widget, int page) {
    if (!widget) return;
    Tile tile;
    tile.widget = widget;
    tile.page = page;
    tile.artId = widget->pictureArtId();
    tiles_.push_back(std::move(tile));
}

void GridPictures::Clear() {
    for (Tile& t : tiles_) Release(t);
    tiles_.clear();
}

bool GridPictures::Wanted(const Tile& tile) const {
    return !tile.artId.empty() && tile.widget && std::abs(tile.page - centre_) <= kReach;
}

// The widget goes back to its hidden picture before the library is told to release the sprite. A
// widget that is gone is skipped, but its sprite is still released.
void GridPictures::Release(Tile& tile) {
    if (!tile.shown) return;
    tile.shown = false;
    if (WidgetInfo* w = tile.widget.get()) w->ShowHiddenPicture();
    if (engine::SpriteLibrary* library = engine::SpriteLibrary::current())
        library->ReleaseSized(tile.artId, tile.width, tile.height);
}

void GridPictures::Show(Tile& tile) {
    engine::SpriteLibrary* library = engine::SpriteLibrary::current();
    WidgetInfo* widget = tile.widget.get();
    // Nothing is marked here, so the tile stays pending and is tried again on a later Update.
    if (!library || !widget) return;
    // The tile's size on the screen (pixels), page and layout scales included.
    engine::Vector2 size{0.0f};
    if (const auto* rect = widget->GetComponent<engine::RectTransform>()) {
        // Corners 0 and 2 lie diagonally opposite, so their differences give width and height.
        // Without a RectTransform the size stays 0 and rounds up to the minimum side.
        engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        size = {std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)};
    }
    tile.width = RoundUp(size.x);
    tile.height = RoundUp(size.y);
    std::shared_ptr<engine::Sprite> sprite = library->GetSized(tile.artId, tile.width, tile.height, disk_.get());
    if (!sprite) {
        // An empty id makes Wanted false, so a picture that failed is neither asked for each frame
        // nor counted as pending.
        tile.artId.clear();  // logged; the hidden picture stays
        return;
    }
    tile.shown = true;
    widget->ShowPicture(std::move(sprite));
}

void GridPictures::Update(int centrePage, double budgetMs) {
    centre_ = centrePage;
    const std::uint64_t context = engine::gl::Device::generation();
    const bool lost = context != context_;  // the pictures' texels went with the old context
    context_ = context;
    // Releasing comes first, so after a context change the tiles still in reach are no longer
    // shown and can be made again in this same call.
    for (Tile& t : tiles_)
        if (t.shown && (lost || !Wanted(t))) Release(t);
    const double start = engine::ThreadCpuMs();
    // Nearest page first: the page shown, then its neighbours.
    for (int distance = 0; distance <= kReach; ++distance) {
        for (Tile& t : tiles_) {
            if (t.shown || !Wanted(t) || std::abs(t.page - centre_) != distance) continue;
            Show(t);
            // Checked after Show, so one slow picture may overrun the budget but progress never
            // stops. Tiles left over are found again next frame, as they are still not shown.
            if (engine::ThreadCpuMs() - start >= budgetMs) return;
        }
    }
}

std::vector<int> GridPictures::PagesWithPictures() const {
    std::set<int> pages;
    for (const Tile& t : tiles_)
        if (t.shown) pages.insert(t.page);
    return {pages.begin(), pages.end()};
}

int GridPictures::pictureCount() const {
    return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.shown; }));
}

// Counted against the centre page of the last Update, or page 0 before the first.
int GridPictures::pendingCount() const {
    return static_cast<int>(
        std::count_if(tiles_.begin(), tiles_.end(), [&](const Tile& t) { return !t.shown && Wanted(t); }));
}

}  // namespace Velmora::Trickset
