/*
 * Shows one card as back or face and plays its flip. Which side is up is not stored: FaceUp
 * derives it by comparing the shown sprite with the face, and animateCard uses that answer to pick
 * the other picture.
 */
#include "levels/tap/CardsSort/CardInfo.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::CardsSort {

namespace {
constexpr float kFlipSeconds = 0.1f;  // each half of the flip
constexpr float kFlipSwell = 1.3f;    // of the card's scale
constexpr int kFlipSounds = 3;
}  // namespace

void CardInfo::Describe(engine::Schema<CardInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("initSprite", &CardInfo::initSprite);
    s.Field("normalSprite", &CardInfo::normalSprite);
    s.Field("cardID", &CardInfo::cardID);
    s.Field("spriteRenderer", &CardInfo::spriteRenderer);
    s.Field("cardCheck", &CardInfo::cardCheck);
}

void CardInfo::OnEnable() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) initSprite = spriteRenderer->sprite;
}

// Compares sprite pointers, so a card without a renderer or a face sprite counts as face down.
bool CardInfo::FaceUp() const {
    return spriteRenderer && normalSprite && spriteRenderer->sprite.get() == normalSprite.get();
}

void CardInfo::animateCard() {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "cardFlip" + std::to_string(cardCheck));
    // Cycles 0, 1, 2, 0, so successive flips use cardFlip0, cardFlip1 and cardFlip2 in turn.
    cardCheck = (cardCheck + 1) % kFlipSounds;
    engine::Transform* t = transform();
    engine::tweens::LocalRotate(t, engine::Vector3(0.0f, 90.0f, 0.0f), kFlipSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(gameObject());
    // The picture changes once, when the card stands edge-on at the end of the first half.
    auto swapped = std::make_shared<bool>(false);
    // Two yoyo loops of 0.1 s swell the card and bring it back to the scale it had at the call, so
    // a flip should start from the resting scale. OnStepComplete fires after each loop; the shared
    // flag keeps the second from swapping the picture back.
    engine::tweens::Scale(t, t->localScale() * kFlipSwell, kFlipSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnStepComplete([this, swapped] {
            if (*swapped || !spriteRenderer) return;
            *swapped = true;
            spriteRenderer->sprite = FaceUp() ? initSprite : normalSprite;
        })
        .SetLink(gameObject());
}

}  // namespace Velmora::Trickset::CardsSort
