/*
 * Plays one pop of a head each time its object is activated: a random face, a rise with the
 * trigger on, then a drop that ends by deactivating the object. HideAndSeekHandler starts a pop
 * through SetActive, and OnEnable starts the routine that times it. A touch by the beam breaks
 * that routine off, fixes the head in its raised place and reports it to the handler, so a found
 * head stays visible.
 */
#include "levels/drag/HideAndSeek/HeadInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/HideAndSeek/HideAndSeekHandler.h"

namespace Velmora::Trickset::HideAndSeek {

namespace {
constexpr int kFaces = 3;             // pictures 1..3 in headPath
constexpr float kRiseSeconds = 0.5f;
constexpr float kUpSeconds = 1.0f;    // from the start of the rise to the drop
constexpr float kDropSeconds = 0.1f;
}  // namespace

void HeadInfo::Describe(engine::Schema<HeadInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("headID", &HeadInfo::headID);
    s.Field("headPath", &HeadInfo::headPath);
    s.Field("headState", &HeadInfo::headState);
    s.Field("hiderHandler", &HeadInfo::hiderHandler);
}

void HeadInfo::Awake() {
    headRenderer = engine::Ref<engine::SpriteRenderer>(gameObject()->GetComponent<engine::SpriteRenderer>());
    boxCollider2D = engine::Ref<engine::BoxCollider2D>(gameObject()->GetComponent<engine::BoxCollider2D>());
}

void HeadInfo::OnEnable() {
    if (engine::SpriteRenderer* r = headRenderer.get()) {
        // The upper bound is excluded, so Range(1, 4) yields 1, 2 or 3 and the path becomes, say,
        // "Sprites/Heads/2". If nothing loads, the sprite already on the renderer stays.
        const std::string path = headPath + std::to_string(engine::Random::Range(1, kFaces + 1));
        if (auto face = engine::Resources::Load<engine::Sprite>(path)) r->sprite = face;
    }
    popRoutine = StartCoroutine(SetUpheadToDetect());
}

void HeadInfo::OnDisable() { riseTween = {}; }

engine::Routine HeadInfo::SetUpheadToDetect() {
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    co_await engine::NextFrame();
    riseTween = engine::tweens::LocalMoveY(transform(), kUpY, kRiseSeconds).SetEase(engine::Ease::OutQuad);
    riseTween.SetLink(gameObject());
    co_await engine::WaitForSeconds(kUpSeconds);
    // Off before the drop starts, so a sinking head can no longer be found.
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    engine::tweens::LocalMoveY(transform(), kHiddenY, kDropSeconds).SetEase(engine::Ease::InOutQuad).SetLink(gameObject());
    co_await engine::WaitForSeconds(kDropSeconds);
    gameObject()->SetActive(false);
}

void HeadInfo::OnTriggerEnter2D(engine::Collider2D* other) {
    HideAndSeekHandler* handler = hiderHandler.get();
    if (!handler || !other || other->gameObject()->tag != "CollisionObject") return;
    const auto& waiting = handler->headInfos;
    // A found head keeps its trigger on, but it has left the list, so a second touch ends here and
    // is not counted again.
    if (std::find(waiting.begin(), waiting.end(), engine::Ref<HeadInfo>(this)) == waiting.end()) return;
    // Without this the routine would go on to drop and deactivate the found head.
    StopCoroutine(popRoutine);
    headState = headStatus::occupied;
    riseTween.Pause();
    riseTween = {};
    engine::Vector3 p = transform()->localPosition();
    // The beam may strike during the rise, so the height is set outright.
    p.y = kUpY;
    transform()->SetLocalPosition(p);
    handler->RemoveCurrentElement(this);
}

}  // namespace Velmora::Trickset::HideAndSeek
