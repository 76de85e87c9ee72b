#include "levels/rub/plain/ScratchCard.h"

#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "framework/events/GameBase.h"
#include "levels/rub/plain/TouchStrokes.h"

namespace Velmora::Omnibay::Puzzle::DishWashing {

void ScratchCard::Start() {
    ::ScratchCard::Start();
    isFirstFrame = true;  // cleared on the first frame, not at set-up
}

void ScratchCard::Update() {
    Rubwick::Core::ScratchCardInput* in = input();
    if (!in || !mask()) return;
    const int frame = engine::Time::frameCount();
    if (lastFrameId == frame) return;
    lastFrameId = frame;
    // The no-network notice holds this input too; a switched-off card ends its strokes, so the
    // next one starts afresh instead of joining the last sample.
    if (InputEnabled && !Velmora::Trickset::GameBase::isInternetPanel) TouchStrokes::Read(*in);
    else TouchStrokes::EndAll(*in);
    if (isFirstFrame) {
        ClearInstantly();
        isFirstFrame = false;
    }
    if (in->IsScratching()) TouchStrokes::Stamp(*in);
    else SetIsScratched(false);
}

void ScratchCard::Describe(engine::Schema<ScratchCard>& s) {
    s.Base<::ScratchCard>();
    s.ExecutionOrder(100);
}

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
