/*
 * Drops the locks of hair in step with a cutting clip and then closes the level. AddHair walks the
 * hairs list by hairCounter, which is both the number of cuts made and the index of the next lock,
 * so list order decides which lock falls at which event. LevelCompleted hides the locks, moves the
 * scissors out of view and passes the end on through EventsManager. Start only reports references
 * that are not set; the other methods test them again before use.
 */
#include "levels/rub/HairCutting/ScissorEventsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/sound/AudioSources.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::HairCutting {

namespace {
constexpr float kLockMass = 7.0f;                          // kg
constexpr engine::Vector3 kScissorsAway{-15.0f, 0.0f, 0.0f};  // world point off the view
constexpr float kAwaySeconds = 0.5f;
}  // namespace

void ScissorEventsHandler::Describe(engine::Schema<ScissorEventsHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("hairs", &ScissorEventsHandler::hairs);
    s.Field("scissor", &ScissorEventsHandler::scissor);
    s.Field("hairCounter", &ScissorEventsHandler::hairCounter);
    s.Method("AddHair", &ScissorEventsHandler::AddHair);
    s.Method("LevelCompleted", &ScissorEventsHandler::LevelCompleted);
}

void ScissorEventsHandler::Start() {
    for (size_t i = 0; i < hairs.size(); ++i)
        if (!hairs[i]) engine::LogError("ScissorEventsHandler on '{}': hairs[{}] names no object", gameObject()->name, i);
    if (!scissor) engine::LogError("ScissorEventsHandler on '{}': no scissor", gameObject()->name);
}

void ScissorEventsHandler::AddHair() {
    // hairCounter is also a scene field, so both ends are tested before it serves as an index.
    // With 3 hairs, 0 to 2 pass and 3 is refused.
    if (hairCounter < 0 || hairCounter >= static_cast<int>(hairs.size())) {
        engine::LogError("ScissorEventsHandler on '{}': AddHair() past the last of {} hairs", gameObject()->name,
                         hairs.size());
        return;
    }
    engine::GameObject* lock = hairs[static_cast<size_t>(hairCounter)].get();
    // Advanced before the null test, so an empty entry uses up its event and the locks after it
    // stay in step with the clip.
    ++hairCounter;
    if (!lock) return;
    engine::Transform* t = lock->transform();
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
    if (auto* r = lock->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = 1;
    lock->AddComponent<engine::Rigidbody>()->SetMass(kLockMass);
    engine::Haptics::Play(engine::HapticType::Medium);
}

void ScissorEventsHandler::LevelCompleted() {
    if (isLevelCompleted_) return;
    isLevelCompleted_ = true;
    // Switched off before the move below, since a running clip could go on posing the scissors
    // against it.
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    for (const auto& lock : hairs)
        if (lock) lock->SetActive(false);
    EventsManager::onDisableUI();
    if (scissor) engine::tweens::Move(scissor->transform(), kScissorsAway, kAwaySeconds);
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    engine::Haptics::Play(engine::HapticType::Heavy);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::HairCutting
