/*
 * Gathers the parts of a face and offers the tools group operations on them. The setters push a
 * state to each non-null entry, while the queries read flags that the parts keep themselves, so no
 * result is cached here and a query can be repeated at any time.
 */
#include "levels/rub/MakeUpRemoval/Character.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
constexpr float kPimpleFadeSeconds = 2.5f;
}  // namespace

// The two sets are complementary: false hides the open eyes and shows the closed ones.
void Character::SetEyeState(bool isOpen) {
    for (auto& eye : openEyes)
        if (eye) eye->SetActive(isOpen);
    for (auto& eye : closeEyes)
        if (eye) eye->SetActive(!isOpen);
}

void Character::FadeThePimple(float fadeValue) {
    for (auto& p : pimples)
        if (p && p->pimpleRenderer)
            engine::tweens::Fade(p->pimpleRenderer.get(), fadeValue, kPimpleFadeSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLink(p->gameObject());
}

// Cotton switches the colliders off through this once its step has ended.
void Character::SetPimpleStatus(bool status) {
    for (auto& p : pimples)
        if (p && p->_circleCollider2D) p->_circleCollider2D->SetEnabled(status);
}

// One bare pimple is enough for false; null entries do not block the result.
bool Character::IsCreamAppliedOnPimple() const {
    for (const auto& p : pimples)
        if (p && !p->isOn) return false;
    return true;
}

// A spot sets isOn when its growth ends, so this turns true with the last finished animation, not
// with the last one started.
bool Character::IsBubblesAppear() const {
    for (const auto& b : soapBubbles)
        if (b && !b->isOn) return false;
    return true;
}

// Reads a separate flag, because fading a spot out leaves its isOn set.
bool Character::IsBubbleRemoved() const {
    for (const auto& b : soapBubbles)
        if (b && !b->isRemoved) return false;
    return true;
}

void Character::TurnHappyFace() {
    if (engine::SpriteRenderer* m = characterMouth.get()) m->sprite = happyCharacterMouth;
}

void Character::Describe(engine::Schema<Character>& s) {
    using C = Character;
    s.Base<engine::Behaviour>();
    s.Field("openEyes", &C::openEyes);
    s.Field("closeEyes", &C::closeEyes);
    s.Field("pimples", &C::pimples);
    s.Field("soapBubbles", &C::soapBubbles);
    s.Field("characterMouth", &C::characterMouth);
    s.Field("happyCharacterMouth", &C::happyCharacterMouth);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
