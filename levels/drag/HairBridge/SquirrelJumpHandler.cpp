/*
 * Moves a squirrel from one point to another in a chain of equal jumps, with a sound loop and a
 * swap of pictures. PlayJumpSequence builds the chain and sets isJumping; its completion callback
 * sets hasCompleted and raises the event. Either flag blocks a further call until ResetToStart
 * clears them both.
 */
#include "levels/drag/HairBridge/SquirrelJumpHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace Velmora::Trickset::HairBridge {

void SquirrelJumpHandler::Describe(engine::Schema<SquirrelJumpHandler>& s) {
    using H = SquirrelJumpHandler;
    s.Base<engine::Behaviour>();
    s.Field("squirrelTransform", &H::squirrelTransform);
    s.Field("startPoint", &H::startPoint);
    s.Field("finalPoint", &H::finalPoint);
    s.Field("objectToEnableDuringJump", &H::objectToEnableDuringJump);
    s.Field("squirrelSpriteRenderer", &H::squirrelSpriteRenderer);
    s.Field("jumpCount", &H::jumpCount);
    s.Field("totalJumpDuration", &H::totalJumpDuration);
    s.Field("jumpPower", &H::jumpPower);
    s.Field("jumpEase", &H::jumpEase);
    s.Field("squirrelMoveSoundSource", &H::squirrelMoveSoundSource);
    s.Field("squirrelMoveSoundName", &H::squirrelMoveSoundName);
    s.Field("onJumpSequenceComplete", &H::onJumpSequenceComplete);
    s.Field("isJumping", &H::isJumping);
    s.Field("hasCompleted", &H::hasCompleted);
    s.Method("PlayJumpSequence", &H::PlayJumpSequence);
    s.Method("ResetToStart", &H::ResetToStart);
}

void SquirrelJumpHandler::Start() {
    if (squirrelTransform && startPoint) squirrelTransform->SetPosition(startPoint->position());
    ShowResting(true);
}

void SquirrelJumpHandler::OnDisable() {
    Common::StopGameplaySfx(squirrelMoveSoundSource);
    jumpSequence.Kill();
}

// The two pictures are swapped together so that one replaces the other. The end of the jumps does
// not swap them back; ResetToStart does.
void SquirrelJumpHandler::ShowResting(bool resting) {
    if (objectToEnableDuringJump) objectToEnableDuringJump->SetActive(!resting);
    if (squirrelSpriteRenderer) squirrelSpriteRenderer->SetEnabled(resting);
}

void SquirrelJumpHandler::PlayJumpSequence() {
    if (isJumping || hasCompleted) return;
    if (!squirrelTransform || !startPoint || !finalPoint) {
        engine::LogWarning("SquirrelJumpHandler is missing required references.");
        return;
    }
    jumpSequence.Kill();
    squirrelTransform->SetPosition(startPoint->position());
    ShowResting(false);
    Rail::PlayLoop(squirrelMoveSoundSource, squirrelMoveSoundName);
    isJumping = true;
    // At least one hop, since the count divides the duration and the path below; zero would break
    // both.
    const int hops = std::max(jumpCount, 1);
    const engine::Vector3 from = startPoint->position(), to = finalPoint->position();
    const float hopSeconds = totalJumpDuration / static_cast<float>(hops);
    jumpSequence = engine::tweens::Sequence();
    for (int i = 0; i < hops; ++i) {
        // Landings are fractions of the whole path, so the last one falls on the final point: four
        // hops from x 0 to x 8 land at 2, 4, 6 and 8, and a total of 1.6 seconds gives each 0.4.
        const engine::Vector3 landing = from + (to - from) * (static_cast<float>(i + 1) / static_cast<float>(hops));
        jumpSequence.Append(engine::tweens::Jump(squirrelTransform.get(), landing, jumpPower, 1, hopSeconds).SetEase(jumpEase));
    }
    jumpSequence.SetLink(gameObject());
    jumpSequence.OnComplete([self = engine::Ref<SquirrelJumpHandler>(this)] {
        if (!self) return;
        // The handle and flags are settled before the event is raised, so a listener sees a
        // finished run and may call ResetToStart without its work being overwritten afterwards.
        self->jumpSequence = {};
        self->isJumping = false;
        self->hasCompleted = true;
        Common::StopGameplaySfx(self->squirrelMoveSoundSource);
        if (self->squirrelTransform && self->finalPoint) self->squirrelTransform->SetPosition(self->finalPoint->position());
        self->onJumpSequenceComplete.Invoke();
    });
}

void SquirrelJumpHandler::ResetToStart() {
    isJumping = false;
    hasCompleted = false;
    // The chain is killed before the squirrel is put back, or it would go on moving it away from
    // the start.
    jumpSequence.Kill();
    Common::StopGameplaySfx(squirrelMoveSoundSource);
    ShowResting(true);
    if (squirrelTransform && startPoint) squirrelTransform->SetPosition(startPoint->position());
}

}  // namespace Velmora::Trickset::HairBridge
