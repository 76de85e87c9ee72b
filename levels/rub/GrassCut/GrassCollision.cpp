/*
 * Turns trigger contacts between the mower and tagged blades into cut grass. A stay callback slows
 * the mower and starts one fade coroutine per blade; the coroutine runs the alpha down, adds to
 * the manager's counter and, at the limit, ends the level. The manager's isCollidedWithGrass flag
 * gates both callbacks, so new contacts matter only while the mower is held, but a fade already
 * begun runs on after release.
 */
#include "levels/rub/GrassCut/GrassCollision.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/GrassCut/GrassCutManager.h"

namespace Velmora::Trickset::GrassCut {

namespace {

using Velmora::Core::AudioSources;

constexpr float kFadeRate = 4.0f;          // of the starting alpha per second: a quarter second
constexpr float kCuttingSpeed = 2.5f;      // follow rate on the grass, per second
constexpr float kRestSpeed = 3.0f;
constexpr float kCompleteDelay = 0.5f;     // seconds
constexpr float kCutLawnWidth = 2.0f;      // local x scale of the cut-lawn picture

bool IsBlade(const engine::Collider2D* other) { return other && other->gameObject()->CompareTag("CollisionObject"); }

}  // namespace

void GrassCollision::Describe(engine::Schema<GrassCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &GrassCollision::manager);
}

// Entries stay in the list after their fade ends, so a blade already cut still answers true and
// NextMove passes over it.
bool GrassCollision::IsFading(const engine::GameObject* blade) const {
    return std::any_of(fading_.begin(), fading_.end(), [&](const auto& b) { return b.get() == blade; });
}

void GrassCollision::OnTriggerStay2D(engine::Collider2D* other) {
    GrassCutManager* m = manager.get();
    if (!m || !m->isCollidedWithGrass || !IsBlade(other)) return;
    m->moveSpeed = kCuttingSpeed;
    // One fade per blade: a blade touched for long fades at its own pace and counts once.
    engine::GameObject* blade = other->gameObject();
    if (!IsFading(blade)) {
        fading_.emplace_back(blade);
        StartCoroutine(Fade(blade));
    }
    if (m->grassPart && !m->grassPart->activeSelf()) m->grassPart->SetActive(true);
}

void GrassCollision::OnTriggerExit2D(engine::Collider2D* other) {
    GrassCutManager* m = manager.get();
    // With two blades under the mower, leaving one restores 3 until the next stay callback for the
    // other sets 2.5 again.
    if (m && m->isCollidedWithGrass && IsBlade(other)) m->moveSpeed = kRestSpeed;
}

engine::Routine GrassCollision::Fade(engine::Ref<engine::GameObject> blade) {
    engine::SpriteRenderer* sprite = blade ? blade->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite) {
        float a = sprite->alpha();
        // Taken once from the starting alpha, so the fade is linear and a faint blade takes as
        // long as a solid one: alpha 0.8 falls 3.2 per second and is gone in 0.25 seconds.
        const float step = kFadeRate * a;
        while (a > 0.0f) {
            a -= step * engine::Time::deltaTime();
            sprite->SetAlpha(std::max(a, 0.0f));
            co_await engine::NextFrame();
            // The blade may be destroyed during the wait, and sprite is a raw pointer, so this
            // test must come before the next pass uses it.
            if (!blade) co_return;
        }
    }
    if (!blade) co_return;
    GrassCutManager* m = manager.get();
    // Blades still fading when the lawn is hidden are inactive in the hierarchy and no longer
    // count.
    if (m && blade->activeInHierarchy()) {
        ++m->grassCounter;
        if (m->grassCounter >= kBladesToCut) CutTheRest(blade.get());
    }
    engine::Haptics::Play(engine::HapticType::Soft);
    blade->SetActive(false);
}

void GrassCollision::CutTheRest(engine::GameObject* blade) {
    if (completionRequested_) return;
    completionRequested_ = true;
    GrassCutManager* m = manager.get();
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    GameBase::isInputDisabled = true;
    // The lawn is the blade's grandparent; without one, nothing is hidden here but completion
    // still follows.
    engine::Transform* row = blade->transform()->parent();
    if (engine::Transform* lawn = row ? row->parent() : nullptr) lawn->gameObject()->SetActive(false);
    if (m->grassPart) m->grassPart->SetActive(false);
    if (m->grassBg) {
        engine::Transform* bg = m->grassBg->transform();
        bg->SetLocalScale({kCutLawnWidth, bg->localScale().y, 1.0f});
    }
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::GrassCut
