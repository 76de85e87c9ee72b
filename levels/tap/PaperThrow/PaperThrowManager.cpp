/*
 * Keeps the tally of paper balls in the bin and turns the fifth into a single completion request.
 * The bin's zone calls CountPaper and then ShakeDustbin for a ball it catches. The mark that a
 * ball has been counted lives on the ball, while the total and the request flag live here. The
 * check at start only logs a shortage of balls; the level runs on regardless.
 */
#include "levels/tap/PaperThrow/PaperThrowManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/tap/PaperThrow/PaperInfo.h"

namespace Velmora::Trickset::PaperThrow {

namespace {
constexpr int kBallsToWin = 5;
constexpr float kCompleteDelay = 0.75f;   // seconds, unscaled
constexpr float kShakeDegrees = 8.0f;
constexpr float kShakeSeconds = 0.35f;
constexpr const char* kShakeId = "dustbinShake";
}  // namespace

void PaperThrowManager::Describe(engine::Schema<PaperThrowManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("PaperCounter", &PaperThrowManager::PaperCounter);
    s.Field("dustBin", &PaperThrowManager::dustBin);
    s.Field("paperNotDown", &PaperThrowManager::paperNotDown);
}

void PaperThrowManager::Start() {
    const size_t balls = GetComponentsInChildren<PaperInfo>(true).size();
    if (balls < static_cast<size_t>(kBallsToWin))
        engine::LogError("{}: PaperThrowManager needs {} paper balls (PaperInfo) below it, has {}; the level cannot be won",
                         gameObject()->name, kBallsToWin, balls);
}

void PaperThrowManager::CountPaper(PaperInfo& ball) {
    // The bin holds a ball over several physics steps before it goes: it counts once.
    if (ball.isCounted) return;
    ball.isCounted = true;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "paperPlace");
    ++PaperCounter;
    // The flag keeps the request single. The fifth ball makes the counter 5 and asks for
    // completion; a sixth makes it 6 and passes the first test too, but finds the flag set.
    if (PaperCounter >= kBallsToWin && !completeRequested_) {
        completeRequested_ = true;
        EventsManager::onDisableUI();
        EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
    }
}

void PaperThrowManager::ShakeDustbin() {
    if (!dustBin) return;
    // The kill finds a running shake by its id, so this must be the id given to SetId below.
    engine::tweens::Kill(dustBin.get(), kShakeId, true);  // back to rest, then again
    engine::tweens::PunchRotation(dustBin.get(), engine::Vector3(0.0f, 0.0f, kShakeDegrees), kShakeSeconds, 8, 0.6f)
        .SetId(kShakeId)
        .SetLink(dustBin->gameObject());
}

}  // namespace Velmora::Trickset::PaperThrow
