/*
 * Moves an index through a picture list and writes the chosen picture to one of two display
 * components. Both public steps only work out a candidate index; ShowAt checks it, stores it and
 * updates the display.
 */
#include "framework/visual/AssetViewHelper.h"

#include "engine/data/Schema.h"

namespace Velmora::Trickset {

void AssetViewHelper::ShowNextElement() {
    const int count = static_cast<int>(spriteList.size());
    // With three pictures, index 2 wraps to 0. In an empty list the result is still out of range
    // and ShowAt rejects it.
    ShowAt(currentIndex + 1 == count ? 0 : currentIndex + 1);
}

void AssetViewHelper::ShowPreviousElement() {
    const int count = static_cast<int>(spriteList.size());
    // Index 0 is replaced by the count before the subtraction, so with three pictures it gives 2.
    // An empty list at index 0 gives -1, which ShowAt rejects.
    ShowAt((currentIndex <= 0 ? count : currentIndex) - 1);
}

void AssetViewHelper::ShowAt(int index) {
    if (index < 0 || index >= static_cast<int>(spriteList.size())) return;
    currentIndex = index;
    const engine::AssetRef<engine::Sprite>& picture = spriteList[static_cast<size_t>(index)];
    // The flag alone picks the display: with isImage set and no image assigned, the index still
    // advances but the sprite renderer is not used instead.
    if (isImage) {
        if (engine::Image* i = image.get()) i->sprite = picture;
    } else if (engine::SpriteRenderer* r = sprite.get()) {
        r->sprite = picture;
    }
}

void AssetViewHelper::Describe(engine::Schema<AssetViewHelper>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isImage", &AssetViewHelper::isImage);
    s.Field("sprite", &AssetViewHelper::sprite);
    s.Field("image", &AssetViewHelper::image);
    s.Field("currentIndex", &AssetViewHelper::currentIndex);
    s.Field("spriteList", &AssetViewHelper::spriteList);
    s.Method("ShowNextElement", &AssetViewHelper::ShowNextElement);
    s.Method("ShowPreviousElement", &AssetViewHelper::ShowPreviousElement);
}

}  // namespace Velmora::Trickset
