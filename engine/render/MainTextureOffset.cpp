/*
 * Reads, sets and tweens the uvOffset of a sprite renderer, and checks separately that its art
 * repeats. Setting or tweening does not run that check, so code that wants the error logged calls
 * CheckWrappingTexture itself.
 */
#include "engine/render/MainTextureOffset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Texture.h"

namespace engine {

bool CheckWrappingTexture(const SpriteRenderer* renderer, std::string_view owner) {
    if (!renderer) {
        LogError("{}: no renderer for the scrolling texture", owner);
        return false;
    }
    // The order of the checks matters: each one dereferences what the one before it has shown to
    // be non-null, from renderer to sprite to texture to wrap option.
    const Sprite* sprite = renderer->sprite.get();
    if (!sprite || !sprite->texture()) {
        LogError("{}: '{}' draws no picture for the scrolling texture", owner, renderer->gameObject()->name);
        return false;
    }
    if (sprite->texture()->options().wrap != gl::WrapMode::Repeat) {
        LogError("{}: the picture of '{}' does not repeat (give its art \"wrap=repeat\"); its scroll smears the edge",
                 owner, renderer->gameObject()->name);
        return false;
    }
    return true;
}

Vector2 MainTextureOffset(const SpriteRenderer* renderer) { return renderer ? renderer->uvOffset : Vector2(0.0f); }

void SetMainTextureOffset(SpriteRenderer* renderer, Vector2 offset) {
    if (renderer) renderer->uvOffset = offset;
}

TweenHandle TweenMainTextureOffset(SpriteRenderer* renderer, Vector2 to, float seconds) {
    return tweens::Offset(renderer, to, seconds);
}

}  // namespace engine
