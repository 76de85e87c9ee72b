/*
 * Adds a renderer to an object and copies another renderer's look onto it, with its own sprite,
 * order offset and opacity. The fields are copied once, so later changes to the source do not
 * reach the copy.
 */
#include "engine/render/SpriteLookCopy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteRenderer* AddSpriteLookCopy(GameObject& to, const SpriteRenderer& from, std::shared_ptr<Sprite> sprite,
                                  int orderAbove, float alpha) {
    // Checked before anything is added, so a refusal leaves the object as it was.
    if (to.GetComponent<SpriteRenderer>()) {
        LogError("AddSpriteLookCopy: {} already has a sprite renderer; no copy made", to.name);
        return nullptr;
    }
    auto* copy = to.AddComponent<SpriteRenderer>();
    copy->SetSprite(std::move(sprite));
    copy->maskTexture = from.maskTexture;
    copy->invertMask = from.invertMask;
    copy->uvOffset = from.uvOffset;
    copy->uvScale = from.uvScale;
    copy->sortingLayerName = from.sortingLayerName;
    copy->sortingOrder = from.sortingOrder + orderAbove;
    copy->flipX = from.flipX;
    copy->flipY = from.flipY;
    copy->maskInteraction = from.maskInteraction;
    copy->drawMode = from.drawMode;
    copy->size = from.size;
    // The source's tint and opacity are not carried over; an alpha of 1.5 becomes 1.
    copy->color = Color(1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f));
    return copy;
}

}  // namespace engine
