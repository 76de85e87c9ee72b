/*
 * Runs the shell game as a chain of tweens in which each stage starts the next from a callback:
 * the intro hides the ball, a shuffle swaps the cups, and a tap lifts one to reveal either the win
 * or a miss that shuffles again. Update takes a tap only while inputEnabled is set and both
 * isAnimating and isComplete are clear. The hidden ball does not travel with the cups: hasBall
 * marks the cup that counts, and the ball itself is placed there only on the win.
 */
#include "levels/tap/CupGame/CupGameLevelController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/EntryPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::CupGame {

namespace {
using engine::Ease;
using engine::Vector3;
constexpr float kVolume = 0.85f;
constexpr float kBallDropShare = 0.6f;     // of hideMoveDuration
constexpr float kCupPunch = 0.08f;
constexpr float kCupPunchSeconds = 0.25f;
constexpr float kIntroRest = 0.35f;        // seconds before the first shuffle
constexpr float kBallPopScale = 0.4f;
constexpr float kBallPopSeconds = 0.4f;
constexpr float kGlassesSeconds = 0.35f;
constexpr float kCatPunch = 0.06f;
constexpr float kCatPunchSeconds = 0.4f;
constexpr float kSadSeconds = 0.6f;
// Counted from the same moment as kSadSeconds. With the default liftDuration the cup is down again
// at 0.45 + 0.35 = 0.8 s, after the cat has its earlier sprite back at 0.6 s.
constexpr float kWrongDropDelay = 0.45f;
}  // namespace

void CupEntry::Describe(engine::Schema<CupEntry>& s) {
    s.Field("root", &CupEntry::root);
    s.Field("renderer", &CupEntry::renderer);
    s.Field("hitArea", &CupEntry::hitArea);
    s.Field("hasBall", &CupEntry::hasBall);
    s.Field("used", &CupEntry::used);
}

void CupGameLevelController::Describe(engine::Schema<CupGameLevelController>& s) {
    using C = CupGameLevelController;
    s.Base<engine::Behaviour>();
    s.Field("catRenderer", &C::catRenderer);
    s.Field("catHappySprite", &C::catHappySprite);
    s.Field("catSadSprite", &C::catSadSprite);
    s.Field("glassesRenderer", &C::glassesRenderer);
    s.Field("cups", &C::cups);
    s.Field("liftHeight", &C::liftHeight);
    s.Field("liftDuration", &C::liftDuration);
    s.Field("shuffleCount", &C::shuffleCount);
    s.Field("shuffleDuration", &C::shuffleDuration);
    s.Field("shuffleArcHeight", &C::shuffleArcHeight);
    s.Field("startDelay", &C::startDelay);
    s.Field("ballRoot", &C::ballRoot);
    s.Field("ballRenderer", &C::ballRenderer);
    s.Field("ballShadowRenderer", &C::ballShadowRenderer);
    s.Field("ballHomePosition", &C::ballHomePosition);
    s.Field("hideMoveDuration", &C::hideMoveDuration);
    s.Field("placeClip", &C::placeClip);
    s.Field("shuffleClip", &C::shuffleClip);
    s.Field("liftClip", &C::liftClip);
    s.Field("correctClip", &C::correctClip);
    s.Field("wrongClip", &C::wrongClip);
    s.Field("completeDelay", &C::completeDelay);
}

void CupGameLevelController::Start() {
    cam = Common::StepCamera(Common::CameraFallback::MainCamera);
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->playOnAwake = false;
    if (catRenderer && catHappySprite) catRenderer->sprite = catHappySprite;
    if (glassesRenderer) glassesRenderer->gameObject()->SetActive(false);
    if (ballRoot) ballRoot->SetPosition(ballHomePosition);
    if (ballRenderer) ballRenderer->SetEnabled(true);
    if (ballShadowRenderer) ballShadowRenderer->SetEnabled(true);
    // Hit areas stay off through the intro and the first shuffle; FinishShuffle is what turns them
    // on.
    SetCupsInteractable(false);
    engine::tweens::DelayedCall(startDelay, [this] { PlayIntro(); }).SetLink(gameObject());
}

void CupGameLevelController::OnDestroy() {
    for (const CupEntry& cup : cups)
        if (cup.root) engine::tweens::Kill(cup.root.get());
    if (ballRoot) engine::tweens::Kill(ballRoot.get());
    if (glassesRenderer) engine::tweens::Kill(glassesRenderer->transform());
}

void CupGameLevelController::PlayClip(const engine::AssetRef<engine::AudioClip>& clip) {
    // On the level's own source, yet under the player's sound switch like every other sound.
    Common::PlayOnOwnSource(audioSource.get(), clip.shared(), kVolume);
}

// A used cup stays off even when `value` is true, so the used flags must be cleared before a new
// round opens.
void CupGameLevelController::SetCupsInteractable(bool value) {
    for (CupEntry& cup : cups)
        if (cup.hitArea) cup.hitArea->SetEnabled(value && !cup.used);
}

engine::Vector3 CupGameLevelController::PointerWorld() const {
    return Common::PointerAtDepthOf(cam ? cam.get() : nullptr, transform());
}

// Without cups, a ball or a root on the chosen cup it returns before touching a flag, so
// inputEnabled stays false and no tap is taken.
void CupGameLevelController::PlayIntro() {
    if (cups.empty() || !ballRoot) return;
    const int count = static_cast<int>(cups.size());
    // The middle by index: 3 cups give index 1, 4 give index 2, a single cup gives 0.
    CupEntry& hiding = cups[static_cast<size_t>(std::clamp(count / 2, 0, count - 1))];
    if (!hiding.root) return;
    hiding.hasBall = true;
    isAnimating = true;
    engine::Transform* cup = hiding.root.get();
    engine::Transform* ball = ballRoot.get();
    // Read before the lift begins, because the lift height, the ball's drop and the cup's return
    // are all measured from it.
    const Vector3 rest = cup->position();
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.AppendCallback([this] { PlayClip(liftClip); });
    seq.Append(engine::tweens::MoveY(cup, rest.y + liftHeight, liftDuration).SetEase(Ease::OutBack));
    // Only x differs from ballHomePosition here, so the ball first lines up with the raised cup
    // and then goes to its resting place in a second move.
    seq.Append(engine::tweens::Move(ball, Vector3(rest.x, ballHomePosition.y, ballHomePosition.z), hideMoveDuration)
                   .SetEase(Ease::InOutSine));
    seq.Append(engine::tweens::Move(ball, rest, kBallDropShare * hideMoveDuration).SetEase(Ease::InQuad));
    // Hidden before the cup comes down. Only the renderers go off; the ball's transform stays at
    // this spot until RevealRight moves it.
    seq.AppendCallback([this] {
        PlayClip(placeClip);
        if (ballRenderer) ballRenderer->SetEnabled(false);
        if (ballShadowRenderer) ballShadowRenderer->SetEnabled(false);
    });
    seq.Append(engine::tweens::Move(cup, rest, liftDuration).SetEase(Ease::InQuad));
    seq.Append(engine::tweens::PunchScale(cup, Vector3(kCupPunch), kCupPunchSeconds, 6, 0.6f));
    seq.AppendInterval(kIntroRest);
    seq.AppendCallback([this] { Shuffle(); });
    seq.SetLink(gameObject());
}

// Plans the whole shuffle up front as one sequence. It relies on isAnimating being set already, by
// PlayIntro or TapCup, and FinishShuffle clears it.
void CupGameLevelController::Shuffle() {
    inputEnabled = false;
    SetCupsInteractable(false);
    const int count = static_cast<int>(cups.size());
    // Nothing to swap, so the round opens at once. The check on count also protects the redraw
    // loop below, which could never find a second index with one cup.
    if (shuffleCount <= 0 || count < 2) {
        FinishShuffle();
        return;
    }
    // Where each cup will stand after the swaps planned so far. The transforms do not move while
    // this loop runs, so they cannot be asked. Swapping cups 0 and 1, then 1 and 2, turns p0, p1,
    // p2 into p1, p0, p2 and then p1, p2, p0: cup 0 ends at p1, cup 1 at p2 and cup 2 at p0.
    std::vector<Vector3> places;
    // A cup without a root gets a placeholder, which keeps the indices of places and cups in step.
    for (const CupEntry& cup : cups) places.push_back(cup.root ? cup.root->position() : Vector3(0.0f));
    // Rise and cross follow each other, so a swap lasts shuffleDuration and the default shuffle 5
    // * 0.35 = 1.75 s.
    const float half = shuffleDuration * 0.5f;
    engine::SequenceHandle seq = engine::tweens::Sequence();
    for (int n = 0; n < shuffleCount; ++n) {
        const int a = engine::Random::Range(0, count);
        int b = engine::Random::Range(0, count);
        while (b == a) b = engine::Random::Range(0, count);
        std::swap(places[static_cast<size_t>(a)], places[static_cast<size_t>(b)]);
        engine::Transform* ta = cups[static_cast<size_t>(a)].root.get();
        engine::Transform* tb = cups[static_cast<size_t>(b)].root.get();
        if (!ta || !tb) continue;
        // After the swap, a goes where b was and b where a was: the higher of the two plus the arc.
        const float top = std::max(places[static_cast<size_t>(a)].y, places[static_cast<size_t>(b)].y) + shuffleArcHeight;
        seq.AppendCallback([this] { PlayClip(shuffleClip); });
        // Join runs the second cup's move beside the first's, while the next Append waits for both
        // to be up. With both cups at y 0 and the default arc they rise to 1.2, then cross while
        // coming down.
        seq.Append(engine::tweens::MoveY(ta, top, half).SetEase(Ease::OutQuad));
        seq.Join(engine::tweens::MoveY(tb, top, half).SetEase(Ease::OutQuad));
        seq.Append(engine::tweens::Move(ta, places[static_cast<size_t>(a)], half).SetEase(Ease::InQuad));
        seq.Join(engine::tweens::Move(tb, places[static_cast<size_t>(b)], half).SetEase(Ease::InQuad));
    }
    seq.AppendCallback([this] { FinishShuffle(); });
    seq.SetLink(gameObject());
}

// The one place that opens a round: both the intro's shuffle and the one after a miss end here.
void CupGameLevelController::FinishShuffle() {
    isAnimating = false;
    SetCupsInteractable(true);
    inputEnabled = true;
}

void CupGameLevelController::Update() {
    if (isComplete || isAnimating || !inputEnabled || Common::InputHeld()) return;
    if (!engine::Input::PrimaryPointer().down || EventsManager::IsPointerOverUI()) return;
    if (CupEntry* cup = Common::LastEntryUnder(cups, PointerWorld()); cup && !cup->used) TapCup(*cup);
}

// isAnimating goes up first, so Update takes no second tap during the reveal. After a miss it
// stays set until the next shuffle ends; after a win it is never cleared.
void CupGameLevelController::TapCup(CupEntry& cup) {
    isAnimating = true;
    cup.used = true;
    if (cup.hitArea) cup.hitArea->SetEnabled(false);
    PlayClip(liftClip);
    engine::Transform* t = cup.root.get();
    const Vector3 rest = t->position();
    // Points into the cups vector, so cups must not be added or removed while the lift runs.
    CupEntry* entry = &cup;
    engine::tweens::MoveY(t, rest.y + liftHeight, liftDuration)
        .SetEase(Ease::OutBack)
        .OnComplete([this, entry, rest] {
            if (entry->hasBall)
                RevealRight(*entry);
            else
                RevealWrong(*entry, rest);
        })
        .SetLink(gameObject());
}

void CupGameLevelController::RevealRight(CupEntry& cup) {
    PlayClip(correctClip);
    if (engine::Transform* ball = ballRoot.get()) {
        // The cup hangs liftHeight above its resting place when this runs, so taking that off
        // gives the spot for the ball: 1.6 becomes 0 with the default height.
        engine::Vector3 rest = cup.root->position();
        rest.y -= liftHeight;
        ball->SetPosition(rest);
        // Starts small so that the tween to full size reads as a pop; OutBack overshoots 1
        // slightly before settling.
        ball->SetLocalScale(Vector3(kBallPopScale));
        if (ballRenderer) ballRenderer->SetEnabled(true);
        engine::tweens::Scale(ball, 1.0f, kBallPopSeconds).SetEase(Ease::OutBack).SetLink(gameObject());
    }
    if (ballShadowRenderer) ballShadowRenderer->SetEnabled(true);
    if (engine::SpriteRenderer* glasses = glassesRenderer.get()) {
        glasses->gameObject()->SetActive(true);
        glasses->transform()->SetLocalScale(Vector3(0.0f));
        engine::tweens::Scale(glasses->transform(), 1.0f, kGlassesSeconds).SetEase(Ease::OutBack).SetLink(gameObject());
    }
    if (catRenderer)
        engine::tweens::PunchScale(catRenderer->transform(), Vector3(kCatPunch), kCatPunchSeconds, 6, 0.6f)
            .SetLink(gameObject());
    isComplete = true;
    inputEnabled = false;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    // The pop, the glasses and the cat's punch all start in this call and take at most 0.4 s, so
    // the default completeDelay of 0.9 s lets them finish.
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void CupGameLevelController::RevealWrong(CupEntry& cup, engine::Vector3 rest) {
    PlayClip(wrongClip);
    if (catRenderer && catSadSprite) {
        // Keeps whatever the cat shows now, so the restore does not depend on catHappySprite being
        // set.
        const engine::AssetRef<engine::Sprite> before = catRenderer->sprite;
        catRenderer->sprite = catSadSprite;
        engine::tweens::DelayedCall(kSadSeconds, [this, before] {
            if (catRenderer) catRenderer->sprite = before;
        }).SetLink(gameObject());
    }
    engine::Transform* t = cup.root.get();
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.AppendInterval(kWrongDropDelay);
    seq.Append(engine::tweens::Move(t, rest, liftDuration).SetEase(Ease::InQuad));
    // The used flags are cleared before Shuffle, or FinishShuffle would leave the lifted cup's hit
    // area off. hasBall is left alone: the same cup keeps the ball from round to round.
    seq.AppendCallback([this] {
        for (CupEntry& c : cups) c.used = false;
        Shuffle();
    });
    seq.SetLink(gameObject());
}

}  // namespace Velmora::Trickset::CupGame
