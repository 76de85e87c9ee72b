/*
 * Takes one face through its parts. Update hands a press to the current MatchSkin, which judges it
 * at once, and EnableNext then waits and either brings the next part or plays the finish and calls
 * FaceManager. The input lock in GameBase is shared with MatchSkin: a press sets it here, and the
 * part clears it when its own animation ends.
 */
#include "levels/tap/ArrangingFace/ArrangingSkinHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"
#include "levels/tap/ArrangingFace/FaceManager.h"

namespace Velmora::Trickset::ArrangingFace {

namespace {

constexpr float kSlideInSeconds = 1.0f;
constexpr float kNextPartSeconds = 0.5f;
constexpr float kFinishSeconds = 1.5f;
constexpr float kLingerSeconds = 1.0f;  // the old face stays seen under the next one

}  // namespace

void ArrangingSkinHandler::Describe(engine::Schema<ArrangingSkinHandler>& s) {
    using C = ArrangingSkinHandler;
    s.Base<engine::Behaviour>();
    s.Field("matchSkins", &C::matchSkins);
    s.Field("skinCounter", &C::skinCounter);
    s.Field("animator", &C::animator);
    s.Field("isAutoMove", &C::isAutoMove);
    s.Field("faceManager", &C::faceManager);
}

void ArrangingSkinHandler::OnEnable() {
    if (matchSkins.empty() || !matchSkins[0]) {
        engine::LogError("ArrangingSkinHandler on '{}': matchSkins has no first part", gameObject()->name);
        return;
    }
    if (!isAutoMove) return;
    engine::Ref<engine::GameObject> first(matchSkins[0]->gameObject());
    // The first part stays hidden while the face slides in, which also keeps presses out, since
    // Update ignores an inactive part.
    first->SetActive(false);
    engine::tweens::LocalMoveX(transform(), 0.0f, kSlideInSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetLink(gameObject())
        .OnComplete([first] {
            if (first) first->SetActive(true);
        });
}

void ArrangingSkinHandler::Update() {
    if (!engine::Input::PrimaryPointer().down || Common::InputHeld()) return;
    if (skinCounter < 0 || skinCounter >= static_cast<int>(matchSkins.size())) return;
    MatchSkin* part = matchSkins[static_cast<size_t>(skinCounter)].get();
    // A part already on its slot (the face's finish is playing) takes no second judgement.
    if (!part || !part->gameObject()->activeInHierarchy() || part->placed()) return;
    GameBase::isInputDisabled = true;
    // The argument is evaluated before the routine starts, so the press is judged in this frame
    // and not after the wait.
    StartCoroutine(EnableNext(part->checkForPlacement()));
}

engine::Routine ArrangingSkinHandler::EnableNext(bool status) {
    co_await engine::NextFrame();
    if (!status) co_return;
    co_await engine::WaitForSeconds(kNextPartSeconds);
    // With three parts, counters 0 and 1 move on to the next part, and 2 falls through to the
    // finish.
    if (skinCounter < static_cast<int>(matchSkins.size()) - 1) {
        ++skinCounter;
        if (MatchSkin* next = matchSkins[static_cast<size_t>(skinCounter)].get()) next->gameObject()->SetActive(true);
        co_return;
    }
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger("move");
    }
    co_await engine::WaitForSeconds(kFinishSeconds);
    engine::LogInfo("FaceCompleted {0} with skins {1}", gameObject()->name, skinCounter);
    // Reached about 2 s after the last part is placed: 0.5 s before the finish and 1.5 s for it,
    // waited out even without an animator.
    if (faceManager) faceManager->EnableNextMan();
    GameBase::isInputDisabled = false;
    co_await engine::WaitForSeconds(kLingerSeconds);
    gameObject()->SetActive(false);
}

}  // namespace Velmora::Trickset::ArrangingFace
