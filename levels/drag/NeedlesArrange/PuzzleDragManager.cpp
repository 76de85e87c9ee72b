#include "levels/drag/NeedlesArrange/PuzzleDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::NeedlesArrange {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kRiseSeconds = 0.25f;
constexpr float kDropSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kRiseHeight = 2.0f;  // world units above the place, in its parent's space
}  // namespace

const char* ClipName(SFX clip) {
    switch (clip) {
        case SFX::shoeDrop: return "shoeDrop";
        case SFX::needleCushion: return "needleCushion";
    }
    return "";
}

void PuzzleDragManager::StartPlacementTweens(GameObject* item, GameObject* slot) {
    engine::Transform* t = item->transform();
    const engine::Transform* s = slot->transform();
    engine::tweens::Kill(t);
    const Vector3 p = s->localPosition();
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const engine::Ease ease = PlaceEase();
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.Append(engine::tweens::Scale(t, 1.0f, kShrinkSeconds).SetEase(ease));
    seq.Join(engine::tweens::Rotate(t, s->eulerAngles(), kRiseSeconds).SetEase(ease));
    seq.Join(engine::tweens::LocalMove(t, p + kRiseHeight * up, kRiseSeconds).SetEase(ease));
    seq.Append(engine::tweens::LocalMove(t, p, kDropSeconds).SetEase(ease));
    seq.SetLink(item);
    engine::Ref<PuzzleDragManager> self(this);
    engine::Ref<GameObject> placed(item), place(slot);
    seq.OnComplete([self, placed, place] {
        if (self && placed) self->FinishLanding(placed.get(), place.get());
    });
}

float PuzzleDragManager::LandingSeconds() const { return kShrinkSeconds + kDropSeconds; }

void PuzzleDragManager::Landed(GameObject* item, GameObject* slot) {
    SwapToSlotPicture(item, slot);
    PlayGameplayClip(Core::AudioSources::gameplaySounds, ClipName(SFX::needleCushion));
    if (PuzzleInfo* record = item ? item->GetComponent<PuzzleInfo>() : nullptr) record->ChangeLayer();
}

}  // namespace Velmora::Trickset::NeedlesArrange
