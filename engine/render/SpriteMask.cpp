/*
 * Describes a sprite-shaped mask: which sorting positions it affects, the area it covers, how its
 * shape is submitted and which values count as its draw state. Draw submits only the shape and its
 * transform; it applies neither the range nor the alpha cutoff.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/RenderBounds.h"
#include "engine/render/RenderContext.h"

namespace engine {


// The range leaves out its back end and includes its front end. With one layer, back order 5 and
// front order 10, order 5 is outside while 6 and 10 are inside. Layer rank decides first; orders
// matter only on an equal rank.
bool SpriteMask::InRange(int rank, int order) const {
    if (!isCustomRangeActive) return true;
    const int frontRank = detail::SortingLayerRankOf(frontSortingLayerName);
    const int backRank = detail::SortingLayerRankOf(backSortingLayerName);
    const bool aboveBack = rank > backRank || (rank == backRank && order > backSortingOrder);
    const bool atOrBelowFront = rank < frontRank || (rank == frontRank && order <= frontSortingOrder);
    return aboveBack && atOrBelowFront;
}

Bounds SpriteMask::bounds() const {
    if (!sprite) return Renderer::bounds();
    const Bounds local = sprite->bounds();
    // The local rectangle goes through the full matrix, so rotation and scale are taken into
    // account.
    return TransformedRectBounds(transform()->localToWorldMatrix(), Vector2(local.min()), Vector2(local.max()));
}

void SpriteMask::Draw(RenderContext& ctx) {
    if (!sprite) return;
    gl::SpriteDraw d;
    d.world = transform()->localToWorldMatrix();
    ctx.Submit(sprite->frame(), d);
}

void SpriteMask::Describe(Schema<SpriteMask>& s) {
    s.Base<Renderer>();
    s.Field("sprite", &SpriteMask::sprite);
    s.Field("alphaCutoff", &SpriteMask::alphaCutoff);
    s.Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive);
    s.Field("frontSortingLayerName", &SpriteMask::frontSortingLayerName);
    s.Field("frontSortingOrder", &SpriteMask::frontSortingOrder);
    s.Field("backSortingLayerName", &SpriteMask::backSortingLayerName);
    s.Field("backSortingOrder", &SpriteMask::backSortingOrder);
}

void SpriteMask::AddDrawState(DrawFingerprint& print) const {
    Renderer::AddDrawState(print);
    // The sprite counts by address, so swapping in another sprite object changes the print even if
    // both look alike.
    print.Add(static_cast<const void*>(sprite.get()), alphaCutoff, isCustomRangeActive, frontSortingLayerName,
              frontSortingOrder, backSortingLayerName, backSortingOrder);
}

}  // namespace engine
