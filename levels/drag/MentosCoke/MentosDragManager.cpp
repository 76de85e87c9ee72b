/*
 * Runs a drop from contact to eruption. Touching the mouth sets PlaceableInBox on the candy and
 * leaving clears it; Release reads that flag, marks the candy as placed, lets it sink and counts
 * it. Every counted drop starts its own LevelComplete routine, which waits a second and goes on
 * only if all the candies are in and no other routine has begun the finish.
 */
#include "levels/drag/MentosCoke/MentosDragManager.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::MentosCoke {

using engine::GameObject;
using engine::Vector3;
using Velmora::Core::AudioSources;

// ---- candy ----

bool MentosInfo::Accepts(const engine::Collider2D& other) const {
    return other.gameObject()->CompareTag("CollisionObject");
}

GameObject* MentosInfo::Home() const { return FirstTaggedHolder("CollisionObject"); }

void MentosInfo::PlaceInBox() {
    if (!PlaceableInBox) return;
    engine::Haptics::Play(engine::HapticType::Medium);
    // With the body gone, physics cannot pull the candy away from the sinking tween, and with the
    // colliders gone it takes part in no further contacts.
    if (rb) engine::Destroy(rb.get());
    rb.reset();
    for (engine::Collider2D* c : gameObject()->GetComponents<engine::Collider2D>()) engine::Destroy(c);
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Default";
    // The reference on the candy wins over the level's manager. If neither gives a
    // MentosDragManager, the candy still sinks and only the splash is left out.
    engine::Ref<MentosDragManager> level(dragManager ? dragManager.get() : dynamic_cast<MentosDragManager*>(manager()));
    engine::Ref<GameObject> candy(gameObject());
    // A candy at local y 2.0 ends at 0.5 after 0.4 s. InBack first draws it slightly upwards, then
    // drops it.
    engine::tweens::LocalMoveY(transform(), transform()->localPosition().y - 1.5f, 0.4f)
        .SetEase(engine::Ease::InBack)
        .SetLink(gameObject())
        .OnComplete([level, candy] {
            // Splash, hiding and sound wait for the end of the sinking, so they coincide with the
            // candy's arrival.
            if (level && level->bottleSplash) level->bottleSplash->Play();
            if (candy) candy->SetActive(false);
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "MentosCoke_Mentosdrop");
        });
}

void MentosInfo::Describe(engine::Schema<MentosInfo>& s) {
    using I = MentosInfo;
    Fields<I>()
        .Field("rb", &I::rb)
        .Field("PlaceableInBox", &I::PlaceableInBox)
        .Field("dragManager", &I::dragManager)
        .Declare(s, "rb PlaceableInBox dragManager");
}

// ---- manager ----

MentosDragManager::MentosDragManager()
    : TriggerSortManager({.cameraField = true,
                          .pickLayer = TriggerPickLayer::Picked,
                          .miss = TriggerMiss::Stay,
                          .fixedGoal = kCandies}) {}

void MentosDragManager::Start() {
    counter = 0;
    TriggerSortManager::Start();
    PlayLoop(AudioSources::gameplaySounds2, "MentosCoke_Mentosamb");
    // Inactive candies are included. Any earlier rb is overwritten, with null for a candy that has
    // no body, which PlaceInBox allows for.
    for (MentosInfo* candy : gameObject()->GetComponentsInChildren<MentosInfo>(true))
        candy->rb = engine::Ref<engine::Rigidbody2D>(candy->GetComponent<engine::Rigidbody2D>());
}

Vector3 MentosDragManager::MousePos() const {
    const Vector3 p = ScreenClampedPointer();
    const GameObject* held = selectedItem.get();
    // As the design has it: a hit sends the candy to the origin. No floor box is authored.
    if (held && CrossesFloor(held->transform()->position(), p, floorLayer)) return Vector3(0.0f);
    return p;
}

void MentosDragManager::Release(TriggerSortItem* item) {
    auto* candy = dynamic_cast<MentosInfo*>(item);
    // A candy that is already placed stops here, so releasing it again cannot raise the counter
    // twice.
    if (!candy || !candy->PlaceableInBox || candy->placed) return;
    candy->placed = true;
    candy->PlaceInBox();
    ++counter;
    StartCoroutine(LevelComplete());
}

engine::Routine MentosDragManager::LevelComplete() {
    // With the fourth drop at 0 s and the fifth at 0.4 s, the fourth's routine wakes at 1.0 s,
    // sees a count of five and finishes; the fifth's wakes at 1.4 s and stops at finishing_.
    co_await engine::WaitForSeconds(1.0f);
    // Two drops within a second would both find the fifth candy in; only the first finishes.
    if (counter != kCandies || finishing_) co_return;
    finishing_ = true;
    if (bg) bg->transform()->SetLocalScale(Vector3(2.0f));
    if (TransformTweener* eruption = bottleAnimation.get()) {
        // Switching off and on gives the tweener a fresh enable even if it was enabled already.
        eruption->SetEnabled(false);
        eruption->SetEnabled(true);
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "MentosCoke_Mentosexplode");
    EventsManager::onDisableUI();
    // Together with the first wait this makes the 5 s that CompletionSeconds reports, so the
    // numbers must change together.
    co_await engine::WaitForSeconds(4.0f);
    // Ends the ambient loop that Start began on this channel.
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    EventsManager::onLevelComplete();
}

void MentosDragManager::Describe(engine::Schema<MentosDragManager>& s) {
    using M = MentosDragManager;
    Fields<M>()
        .Field("selectedGameObject", &M::selectedItem)
        .Field("bottleAnimation", &M::bottleAnimation)
        .Field("bg", &M::bg)
        .Field("floorLayer", &M::floorLayer)
        .Field("bottleSplash", &M::bottleSplash)
        .Declare(s, "isDragging selectedGameObject counter bottleAnimation bg componentsLayer floorLayer stepCamera "
                    "bottleSplash");
}

}  // namespace Velmora::Trickset::MentosCoke
