/*
 * Records a dog's starting pose and plays its moves to a seat. Initialize has to run before any
 * move, since MoveToPosition scales to the recorded OriginalScale and ReturnToStart aims at the
 * recorded startPosition.
 */
#include "levels/drag/DogSizes/DogPieceProxy.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::DogSizes {

void DogPieceProxy::Initialize() {
    startPosition = transform()->position();
    OriginalScale = transform()->localScale();
}

void DogPieceProxy::MoveToPosition(engine::Vector3 position, float duration, std::function<void()> done) {
    engine::Transform* t = transform();
    // The pick's scale tween may still run on this transform and would compete with the sequence
    // below.
    engine::tweens::Kill(t);
    auto sequence = engine::tweens::Sequence()
                        .Append(engine::tweens::Move(t, position, duration).SetEase(engine::Ease::OutBack))
                        .Join(engine::tweens::Scale(t, OriginalScale, duration));
    // With the transform as target, the Kill above also ends a sequence from an earlier call.
    sequence.SetTarget(t).SetLink(gameObject());
    if (done) sequence.OnComplete(std::move(done));
}

void DogPieceProxy::ReturnToStart(float duration, std::function<void()> done) {
    MoveToPosition(startPosition, duration, std::move(done));
}

void DogPieceProxy::Describe(engine::Schema<DogPieceProxy>& s) {
    s.Base<engine::Behaviour>();
    s.Field("targetStoolTarget", &DogPieceProxy::targetStoolTarget);
    s.Field("IsPlaced", &DogPieceProxy::IsPlaced);
    s.Field("OriginalScale", &DogPieceProxy::OriginalScale);
    s.Field("startPosition", &DogPieceProxy::startPosition);
}

}  // namespace Velmora::Trickset::DogSizes
