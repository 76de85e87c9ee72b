/*
 * Folds four box flaps as they are tapped and judges the order once the fourth is down. BoxClicker
 * holds the state of one flap and reports to the shared BoxPackManager, which keeps the count and
 * the list of folds in step. A full count leads either to FlipAgain, which opens all flaps for
 * another try, or to LevelCompleted. The order is right when the flaps with ids 1 and 2 are folded
 * first, either way round.
 */
#include "levels/tap/BoxPack/BoxPackManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"

namespace Velmora::Trickset::BoxPack {

namespace {

using Velmora::Core::AudioSources;

constexpr float kFoldSeconds = 0.5f;
constexpr float kWrongDelay = 0.7f;
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeStrength = 15.0f;  // canvas units
constexpr float kReopenDelay = 0.75f;
constexpr float kTapeDelay = 0.6f;
constexpr float kTapeSoundDelay = 0.5f;  // real seconds
constexpr float kCompleteDelay = 2.0f;   // real seconds

}  // namespace

// ---- a flap ----

void BoxClicker::Describe(engine::Schema<BoxClicker>& s) {
    s.Base<engine::Behaviour>();
    s.Field("boxPackManager", &BoxClicker::boxPackManager);
    s.Field("boxClickID", &BoxClicker::boxClickID);
    s.Field("alreadyClicked", &BoxClicker::alreadyClicked);
    s.Field("rotationDirection", &BoxClicker::rotationDirection);
    s.Method("ResetAndFlipAgain", &BoxClicker::ResetAndFlipAgain);
}

void BoxClicker::Start() {
    // The open scale is taken before the first fold changes it; each reopening returns to this
    // value.
    orgScale = transform()->localScale();
    ResetAndFlipAgain();
}

// The midpoint of two opposite corners is the centre wherever the pivot lies, and it follows the
// flap when it is folded over. Without a RectTransform the plain position is used.
engine::Vector3 BoxClicker::Centre() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return transform()->position();
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

void BoxClicker::ResetAndFlipAgain() {
    alreadyClicked = false;
    engine::tweens::Scale(transform(), orgScale, 0.01f).SetEase(engine::Ease::Linear);
}

void BoxClicker::OnPointerClick(engine::PointerEventData&) {
    if (Common::InputHeld()) return;
    BoxPackManager* manager = boxPackManager.get();
    // While a wrong order springs the flaps open, a tap would fold into a count about to be reset.
    if (manager && manager->Resetting()) return;
    engine::Haptics::Play(engine::HapticType::Soft);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "boxPack");
    if (alreadyClicked) {
        // A second tap takes the fold back, and the manager drops the flap from both its list and
        // its count.
        alreadyClicked = false;
        if (manager) manager->Unfolded(this);
        engine::tweens::Scale(transform(), orgScale, kFoldSeconds).SetEase(engine::Ease::OutBounce);
        engine::LogInfo("Removing back {}", gameObject()->name);
        return;
    }
    alreadyClicked = true;
    if (!manager) return;
    // Raised first, because the sibling index is built from it: the first fold goes to index 0,
    // the fourth to 3.
    ++manager->boxCounter;
    // Flaps folded later draw over the earlier ones.
    transform()->SetSiblingIndex(manager->boxCounter - 1);
    manager->boxAfterClicked.emplace_back(this);
    // A scale of -1 mirrors the flap over its pivot: XAxis turns it over vertically, the other
    // direction sideways.
    const engine::Vector3 folded = rotationDirection == rotateDirection::XAxis ? engine::Vector3(1.0f, -1.0f, 1.0f)
                                                                              : engine::Vector3(-1.0f, 1.0f, 1.0f);
    engine::tweens::Scale(transform(), folded, kFoldSeconds).SetEase(engine::Ease::OutBounce);
    // Must come last, since it may clear the list and the count that this tap has just changed.
    manager->Check_Box_Pack_Values();
}

// ---- the box ----

void BoxPackManager::Describe(engine::Schema<BoxPackManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("boxPacking", &BoxPackManager::boxPacking);
    s.Field("boxAfterClicked", &BoxPackManager::boxAfterClicked);
    s.Field("boxCounter", &BoxPackManager::boxCounter);
    s.Field("boxParent", &BoxPackManager::boxParent);
    s.Field("tapeStrip", &BoxPackManager::tapeStrip);
    s.Field("boxCanvas", &BoxPackManager::boxCanvas);
    s.Method("getBoxClicks", &BoxPackManager::getBoxClicks);
}

void BoxPackManager::Start() {
    // The list is also a scene field, so entries saved there must not count as folds.
    boxAfterClicked.clear();
    Common::LendGameplayCamera(boxCanvas.get());
    if (boxPacking.size() != 4)
        engine::LogError("{}: BoxPackManager.boxPacking: {} flaps, the box has 4", gameObject()->name,
                         boxPacking.size());
}

// Numbers the flaps from 1 in the order they are found among the children. The order check reads
// these ids, so rearranging the children changes which two flaps must go first.
void BoxPackManager::getBoxClicks() {
    boxPacking.clear();
    int id = 0;
    for (BoxClicker* flap : gameObject()->GetComponentsInChildren<BoxClicker>(true)) {
        flap->boxClickID = ++id;
        flap->boxPackManager = this;
        boxPacking.emplace_back(flap);
    }
}

void BoxPackManager::Unfolded(BoxClicker* flap) {
    // Removed by identity, so the others keep their order: folds 1, 3, 2 with 3 taken back leave
    // 1, 2.
    std::erase_if(boxAfterClicked, [flap](const engine::Ref<BoxClicker>& f) { return f.get() == flap; });
    boxCounter = std::max(boxCounter - 1, 0);
}

void BoxPackManager::Check_Box_Pack_Values() {
    // Nothing is judged before the fourth fold, so a wrong early one can still be taken back.
    if (boxCounter < 4) return;
    if (boxAfterClicked.size() >= 2) {
        const int first = boxAfterClicked[0] ? boxAfterClicked[0]->boxClickID : 0;
        const int second = boxAfterClicked[1] ? boxAfterClicked[1]->boxClickID : 0;
        boxAfterClicked.clear();
        // Only the first two folds matter: 2, 1, 4, 3 passes, while 1, 3, 2, 4 fails on its
        // second. A flap that no longer exists counts as id 0 and doesn't fail the test.
        if (first > 2 || second > 2) {
            // The count goes with the list: a fold before the flaps spring open must not find 4.
            boxCounter = 0;
            // Set before the coroutine starts and cleared at its end, so taps stay shut out
            // through the whole reopening.
            resetting_ = true;
            StartCoroutine(FlipAgain());
            return;
        }
    }
    boxAfterClicked.clear();
    GameBase::isInputDisabled = true;
    engine::LogInfo("Level Completed {}", PlayerPrefsManager::levelPrefs());
    StartCoroutine(LevelCompleted());
}

engine::Routine BoxPackManager::FlipAgain() {
    // The wait outlasts the half-second fold, so the last flap has settled before the wrong sound
    // and the shake.
    co_await engine::WaitForSeconds(kWrongDelay);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "wrong");
    boxCounter = 0;
    if (boxParent)
        engine::tweens::ShakePosition(boxParent->transform(), kShakeSeconds, kShakeStrength, 10, 90.0f, false, true)
            .SetEase(engine::Ease::OutQuad);
    // Shorter than the shake, so the flaps open during its last quarter second.
    co_await engine::WaitForSeconds(kReopenDelay);
    if (boxParent) boxParent->transform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    for (const auto& flap : boxPacking)
        if (flap) flap->ResetAndFlipAgain();
    resetting_ = false;
}

engine::Routine BoxPackManager::LevelCompleted() {
    // Lets the last fold finish before the tape covers it. The completion follows 2 s after the
    // tape, about 2.6 s after the final tap.
    co_await engine::WaitForSeconds(kTapeDelay);
    if (tapeStrip) tapeStrip->SetActive(true);
    // Real time, tied to the level object: leaving first plays and completes nothing.
    engine::tweens::DelayedCall(kTapeSoundDelay, [] { Common::PlayGameplaySfx(AudioSources::gameplaySounds, "tape"); })
        .SetLink(gameObject());
    EventsManager::onDisableUI();
    // The callback gets its own reference to the canvas and so doesn't need the manager when it
    // runs.
    const engine::Ref<engine::Canvas> canvas = boxCanvas;
    engine::tweens::DelayedCall(kCompleteDelay, [canvas] {
        Common::SwitchCanvasToWorld(canvas.get(), true);
        EventsManager::onLevelComplete();
    }).SetLink(gameObject());
}

}  // namespace Velmora::Trickset::BoxPack
