/*
 * Handles a paper ball's passage through the trigger zones around the bin, with two flags choosing
 * what a zone does. Entering a zone that is not the bin's inside draws the ball behind the front
 * and disables its PaperInfo; a respawn zone undoes both. The enabled state of PaperInfo is thus
 * the shared record of which side the ball is on. The bin's inside works on stay instead: it has
 * the manager count the ball, removes it and shakes the bin.
 */
#include "levels/tap/PaperThrow/paperCollision.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/TrailRenderer.h"
#include "levels/tap/PaperThrow/PaperInfo.h"
#include "levels/tap/PaperThrow/PaperThrowManager.h"

namespace Velmora::Trickset::PaperThrow {

namespace {

constexpr int kBehindSteps = 2;  // sorting steps between the bin's back and its front

// Shifts sprite and trail by the same amount, so their order relative to each other holds. The
// change is relative and must be undone by an equal opposite call; a ball lacking either component
// is simply skipped for that part.
void Resort(engine::GameObject& ball, int steps) {
    if (auto* sprite = ball.GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder += steps;
    if (auto* trail = ball.GetComponent<engine::TrailRenderer>()) trail->sortingOrder += steps;
}

}  // namespace

void paperCollision::Describe(engine::Schema<paperCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &paperCollision::manager);
    s.Field("isDestroyable", &paperCollision::isDestroyable);
    s.Field("isRespawn", &paperCollision::isRespawn);
    s.Field("dustbin", &paperCollision::dustbin);
}

void paperCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    PaperInfo* ball = other ? other->gameObject()->GetComponent<PaperInfo>() : nullptr;
    if (!ball) return;
    engine::GameObject& object = *other->gameObject();
    // A ball already behind the front stays one step set back, however many zones it meets.
    if (!isDestroyable && ball->enabled()) {
        Resort(object, -kBehindSteps);
        ball->SetEnabled(false);
    }
    // In a respawn zone that is not the bin's inside, an enabled ball runs through both blocks in
    // one call: a sorting order of 5 drops to 3 and returns to 5, and the ball ends enabled with
    // its flight over.
    if (isRespawn && !ball->enabled()) {
        ball->rayRemove = false;
        if (dustbin) dustbin->SetActive(false);
        Resort(object, kBehindSteps);
        ball->SetEnabled(true);
    }
}

void paperCollision::OnTriggerStay2D(engine::Collider2D* other) {
    if (!isDestroyable || !other || !other->gameObject()->CompareTag("CollisionObject")) return;
    PaperInfo* ball = other->gameObject()->GetComponent<PaperInfo>();
    // CountPaper sets isCounted, so a later stay call for the same ball leaves here, before the
    // haptic pulse and the shake.
    if (!ball || ball->isCounted) return;
    engine::Haptics::Play(engine::HapticType::Medium);
    if (manager) manager->CountPaper(*ball);
    engine::Destroy(other->gameObject());
    if (dustbin) dustbin->SetActive(false);
    if (manager) manager->ShakeDustbin();
}

}  // namespace Velmora::Trickset::PaperThrow
