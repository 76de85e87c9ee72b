/*
 * Sets up the shared slot drag for a sandwich level and adds the eating scene that ends it. The
 * overridden hooks cover a piece's path: the pick stores its angles, a miss straightens it where
 * it lies, and a hit tweens it into its slot and then calls FinishLanding. Landed compares the
 * counter with kIngredients and starts EatSandwitch once. That routine pops the finished sandwich
 * in, steps through its bite pictures and announces completion.
 */
#include "levels/drag/SandwitchSort/SandwitchDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/templates/slotdrag/RecordList.h"

namespace Velmora::Trickset::SandwitchSort {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kTurnSeconds = 0.25f;
constexpr float kPlaceSeconds = 0.5f;
constexpr float kPopSeconds = 0.75f;
// Has to equal the sum of the two waits in EatSandwitch's loop, which are written there as
// literals; DataSequenceSeconds relies on it.
constexpr float kBiteSeconds = 0.5f;  // 0.05 s to the clip, 0.45 s after it

// None and values outside the list give an empty name.
const char* ClipName(SFX clip) {
    switch (clip) {
        case SFX::SandwitchSort_pick: return "SandwitchSort_pick";
        case SFX::SandwitchSort_bite: return "SandwitchSort_bite";
        case SFX::SandwitchSort_plate: return "SandwitchSort_plate";
        case SFX::SandwitchSort_spoon: return "SandwitchSort_spoon";
        case SFX::None: break;
    }
    return "";
}
}  // namespace

SandwitchDragManager::SandwitchDragManager()
    : SlotDragManager({.pickTurn = SlotPickTurn::Always,
                       .pickTurnDegrees = 10.0f,
                       .pickTurnEase = engine::Ease::Unset,
                       .pickScale = 1.2f,
                       .pickScaleEase = engine::Ease::Unset,
                       .liftSpoons = true,
                       .hideSlot = true,
                       .placementChannel = Core::AudioSources::gameplaySounds,
                       .fixedGoal = kIngredients,
                       .cameraField = true}) {}

bool SandwitchDragManager::IsItem(GameObject* item) const { return CutleryInfo::WithSlot<CutleryInfo>(item); }

// Relies on WithSlot to return only records whose nailObj is set, since it is dereferenced without
// a further test.
GameObject* SandwitchDragManager::SlotOf(GameObject* item) const {
    const CutleryInfo* record = CutleryInfo::WithSlot<CutleryInfo>(item);
    return record ? record->nailObj->gameObject() : nullptr;
}

void SandwitchDragManager::PickStarted(GameObject* item) {
    PlayGameplayClip(Core::AudioSources::gameplaySounds, ClipName(SFX::SandwitchSort_pick));
    // Kept for Miss, which turns the piece back to these angles.
    originalRotation = item->transform()->eulerAngles();
}

void SandwitchDragManager::Miss(GameObject* item) {
    // Left where it was dropped: it straightens to its picked angles and scale 1.
    RestoreLayer(item);
    engine::tweens::Rotate(item->transform(), originalRotation, kTurnSeconds).SetLink(item);
    engine::Ref<SandwitchDragManager> self(this);
    // activeRenderer is held until the piece is back at scale 1, 0.25 seconds after the miss.
    engine::tweens::Scale(item->transform(), 1.0f, kTurnSeconds).SetLink(item).OnComplete([self] {
        if (self) self->activeRenderer.reset();
    });
}

// The sound belongs to the piece: its record names the clip, and a piece without a record gives an
// empty name.
std::string SandwitchDragManager::PlacementClip(GameObject* item) const {
    const CutleryInfo* record = item ? item->GetComponent<CutleryInfo>() : nullptr;
    return record ? ClipName(record->dropSound) : "";
}

// Scale, move and turn all take 0.5 seconds, and the turn's completion alone reports the landing.
// Changing one duration would let the landing come before or after the other motions end.
void SandwitchDragManager::StartPlacementTweens(GameObject* item, GameObject* slot) {
    engine::Transform* t = item->transform();
    const engine::Transform* place = slot->transform();
    engine::tweens::Scale(t, 1.0f, kPlaceSeconds).SetLink(item);
    // The slot's local position is used as the piece's own, so both must be measured from matching
    // parents. The turn below uses world angles instead.
    engine::tweens::LocalMove(t, place->localPosition(), kPlaceSeconds).SetEase(engine::Ease::OutBounce).SetLink(item);
    engine::Ref<SandwitchDragManager> self(this);
    engine::Ref<GameObject> placed(item), at(slot);
    engine::tweens::Rotate(t, place->eulerAngles(), kPlaceSeconds)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(item)
        .OnComplete([self, placed, at] {
            if (self && placed) self->FinishLanding(placed.get(), at.get());
        });
}

void SandwitchDragManager::Landed(GameObject* item, GameObject*) {
    RestoreLayer(item);
    // Waits for the full set. The eating_ flag is raised before the counter returns to 0, so a
    // later landing cannot start a second scene.
    if (counter != kIngredients || eating_) return;
    eating_ = true;
    counter = 0;
    StartCoroutine(EatSandwitch());
}

engine::Routine SandwitchDragManager::EatSandwitch() {
    co_await engine::NextFrame();
    GameObject* sandwich = sandwitch.get();
    // With no sandwich to show, the level still completes, one frame after the last landing.
    if (!sandwich) {
        EventsManager::onDisableUI();
        EventsManager::onLevelComplete();
        co_return;
    }
    sandwich->SetActive(true);
    // Starts at double size and shrinks to 1, with the interface disabled as the pop begins, not
    // when it ends.
    sandwich->transform()->SetLocalScale(Vector3(2.0f));
    engine::TweenHandle pop =
        engine::tweens::Scale(sandwich->transform(), 1.0f, kPopSeconds).SetEase(engine::Ease::InBack).SetLink(sandwich);
    EventsManager::onDisableUI();
    co_await pop;
    co_await engine::WaitForSeconds(0.25f);
    auto* picture = sandwich->GetComponent<engine::SpriteRenderer>();
    for (const engine::AssetRef<engine::Sprite>& frame : sandwitchEatingSprite) {
        engine::Haptics::Play(engine::HapticType::Medium);
        // Without a sprite renderer the pictures are skipped, while haptics, sounds and waits go
        // on, so the timing stays the same.
        if (picture) picture->sprite = frame;
        co_await engine::WaitForSeconds(0.05f);
        PlayGameplayClip(Core::AudioSources::gameplaySounds, ClipName(SFX::SandwitchSort_bite));
        co_await engine::WaitForSeconds(0.45f);
    }
    sandwich->SetActive(false);
    co_await engine::WaitForSeconds(0.25f);
    EventsManager::onLevelComplete();
}

// Covers the landing and the fixed waits: the pop, the pause after it and the pause after the last
// bite. The bites are counted in DataSequenceSeconds, as their number comes from the data. With
// four pictures that is 0.75 + 0.25 + 0.25 here and 4 x 0.5 = 2 seconds there, 3.25 after the
// landing.
float SandwitchDragManager::CompletionSeconds() const { return LandingSeconds() + kPopSeconds + 0.25f + 0.25f; }

float SandwitchDragManager::DataSequenceSeconds() const {
    return kBiteSeconds * static_cast<float>(sandwitchEatingSprite.size());
}

void SandwitchDragManager::getInfo() { FillRecordList(gameObject(), cutleryInfos, CutleryInfo::Index()); }

void SandwitchDragManager::Describe(engine::Schema<SandwitchDragManager>& s) {
    using M = SandwitchDragManager;
    // Declare also lists names that are not bound in this chain, such as counter and stepCamera.
    Fields<M>()
        .Field("originalRotation", &M::originalRotation)
        .Field("cutleryInfos", &M::cutleryInfos)
        .Field("sandwitch", &M::sandwitch)
        .Field("sandwitchEatingSprite", &M::sandwitchEatingSprite)
        .Method("getInfo", &M::getInfo)
        .Declare(s, "activeRenderer isDragging selectedItem originalRotation counter lastLayerName requiredDistance "
                    "componentsLayer stepCamera cutleryInfos isPlacable sandwitch sandwitchEatingSprite getInfo()");
}

}  // namespace Velmora::Trickset::SandwitchSort
