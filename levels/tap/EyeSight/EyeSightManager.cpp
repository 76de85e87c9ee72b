/*
 * Builds a triangular chart of randomly turned letters and runs the question loop on it. Start
 * builds the chart before the first highlight, because the highlight pool is filled from the
 * children of spawnParent. A button's press arrives at HandleDirection, which locks out further
 * answers with _isResolvingSelection and starts one feedback coroutine. That routine shows the
 * result, then unlocks for the next question or a retry; after the fifth right answer in a row it
 * keeps the lock and raises the completion event.
 */
#include "levels/tap/EyeSight/EyeSightManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/EyeSight/DirectionalButtonController.h"

namespace Velmora::Trickset::EyeSight {

namespace {
using engine::Color;

constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kRowHeightDivisor = 2.55f;  // lifts the pyramid's top row above the parent
constexpr float kRingSeconds = 0.5f;
// Longer than the ring's fill and the camera shake, 0.5 s each, so both have run out when the
// feedback ends.
constexpr float kFeedbackSeconds = 1.0f;
constexpr float kCompleteDelay = 0.7f;
constexpr int kStreakToWin = 5;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.2f;  // world units
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;  // degrees

// Blends each channel linearly, alpha included; t is not clamped here, so the caller keeps it
// within 0 to 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Tint(EyeSightItem* item, Color c) {
    if (item && item->eyeSightRenderer) item->eyeSightRenderer->color = c;
}

}  // namespace

void EyeSightManager::Describe(engine::Schema<EyeSightManager>& s) {
    using C = EyeSightManager;
    s.Base<engine::Behaviour>();
    s.Field("letterTemplate", &C::letterTemplate);
    s.Field("spawnParent", &C::spawnParent);
    s.Field("directionalButtons", &C::directionalButtons);
    s.Field("rows", &C::rows);
    s.Field("spacing", &C::spacing);
    s.Field("sizeDecreaseFactor", &C::sizeDecreaseFactor);
    s.Field("topColor", &C::topColor);
    s.Field("bottomColor", &C::bottomColor);
    s.Field("PossibleRotations", &C::PossibleRotations);
    s.Field("highlightedW", &C::highlightedW);
    s.Field("correctAnswers", &C::correctAnswers);
    s.Field("_isResolvingSelection", &C::_isResolvingSelection);
    s.Field("_highlightPoolIndex", &C::_highlightPoolIndex);
}

void EyeSightManager::Start() {
    BuildPyramid();
    HighlightNext();
}

void EyeSightManager::BuildPyramid() {
    if (rows <= 0) return;
    if (!letterTemplate || !spawnParent) {
        engine::LogError("{}: EyeSightManager has no letterTemplate or spawnParent; no chart is built", gameObject()->name);
        return;
    }
    // Not fatal: the letters are still built at 0 degrees, and each one's answer is then Left.
    if (PossibleRotations.empty()) {
        engine::LogError("{}: EyeSightManager.PossibleRotations is empty; every letter stays unturned", gameObject()->name);
    }
    // With 6 rows and spacing 1 the top row lies 6 / 2.55, about 2.35, above the parent's local y,
    // and the last row 5 lower, about 2.65 below it.
    const float y0 = spawnParent->localPosition().y + spacing * static_cast<float>(rows) / kRowHeightDivisor;
    for (int r = 0; r < rows; ++r) {
        // Runs from 0 in the top row to 1 in the bottom one; of 6 rows, row 2 gets 0.4. A single
        // row would divide by zero, so it takes 0 and thus topColor.
        const float t = rows > 1 ? std::clamp(static_cast<float>(r) / static_cast<float>(rows - 1), 0.0f, 1.0f) : 0.0f;
        const Color colour = Mix(topColor, bottomColor, t);
        // Shrinks geometrically: at 0.8 the sixth row has 0.8 to the fifth power, about 0.33 of
        // the template's size.
        const float scale = std::pow(sizeDecreaseFactor, static_cast<float>(r));
        // Row r holds r + 1 letters, so 6 rows make 21.
        for (int i = 0; i <= r; ++i) {
            const int degrees = PossibleRotations.empty()
                                    ? 0
                                    : PossibleRotations[static_cast<size_t>(
                                          engine::Random::Range(0, static_cast<int>(PossibleRotations.size())))];
            // Centres each row on x = 0: at spacing 1, row 1 sits at -0.5 and 0.5, row 2 at -1, 0
            // and 1.
            const engine::Vector3 at(-static_cast<float>(r) * spacing / 2.0f + static_cast<float>(i) * spacing,
                                     y0 - static_cast<float>(r) * spacing, 0.0f);
            engine::GameObject* letter = engine::Instantiate(letterTemplate->gameObject(), at,
                                                             engine::math::AngleZ(static_cast<float>(degrees)), spawnParent.get());
            if (!letter) continue;
            // The template is kept inactive, so its copy has to be switched on.
            letter->SetActive(true);
            letter->transform()->SetLocalScale(letter->transform()->localScale() * scale);
            auto* item = letter->GetComponent<EyeSightItem>();
            if (!item) continue;
            Tint(item, colour);
            // Kept apart from the renderer's colour, which the highlight overwrites, so that a
            // right answer can restore it.
            item->originalColor = colour;
            // Comes from the same degrees that turned the copy, so the picture and the expected
            // answer agree.
            item->direction = DirectionOfRotation(degrees);
        }
    }
}

void EyeSightManager::ShufflePool() {
    // Walks from the end and swaps each place with one at or before it, itself included. A pool of
    // none or one skips the loop.
    for (int k = static_cast<int>(_highlightPool.size()) - 1; k >= 1; --k)
        std::swap(_highlightPool[static_cast<size_t>(k)], _highlightPool[static_cast<size_t>(engine::Random::Range(0, k + 1))]);
}

void EyeSightManager::HighlightNext() {
    // Gathers the letters on the first call only; later rounds reuse the same pool.
    if (_highlightPool.empty() && spawnParent) {
        for (engine::Transform* child : spawnParent->children()) _highlightPool.emplace_back(child->gameObject());
        ShufflePool();
        _highlightPoolIndex = 0;
    }
    if (_highlightPool.empty()) {
        engine::LogError("No W objects found!");
        return;
    }
    // Each letter has had its turn, so a new round starts in a new order. The last letter of the
    // old round can come up first in the new one.
    if (_highlightPoolIndex >= static_cast<int>(_highlightPool.size())) {
        ShufflePool();
        _highlightPoolIndex = 0;
    }
    // The index moves on at once and so names the next letter, not the highlighted one.
    highlightedW = _highlightPool[static_cast<size_t>(_highlightPoolIndex++)];
    if (highlightedW) Tint(highlightedW->GetComponent<EyeSightItem>(), kGreen);
    SetButtonsClickable(true);
}

void EyeSightManager::SetButtonsClickable(bool clickable) {
    for (const auto& button : directionalButtons)
        if (button) button->isClickable = clickable;
}

void EyeSightManager::HandleDirection(EyeSightDirection pressed) {
    // The lock matters besides isClickable, since this method is public and can be called without
    // a button.
    if (Common::InputHeld() || _isResolvingSelection || !highlightedW) return;
    auto* item = highlightedW->GetComponent<EyeSightItem>();
    if (!item) return;
    _isResolvingSelection = true;
    SetButtonsClickable(false);
    if (pressed == item->direction) {
        // Counted before the routine starts, because RightAnswer compares the streak with the goal
        // after its wait.
        ++correctAnswers;
        RunFeedback(RightAnswer(item));
    } else {
        correctAnswers = 0;
        RunFeedback(WrongAnswer(item));
    }
}

void EyeSightManager::RunFeedback(engine::Routine routine) {
    // Keeps a single feedback routine, so two of them cannot both change the lock and the
    // highlight.
    if (feedbackRoutine) StopCoroutine(feedbackRoutine);
    feedbackRoutine = StartCoroutine(std::move(routine));
}

// The reference is taken by value, so the coroutine keeps its own and can test after the wait
// whether the letter still exists.
engine::Routine EyeSightManager::RightAnswer(engine::Ref<EyeSightItem> item) {
    const Color original = item->originalColor;
    Tint(item.get(), kGreen);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "AlphabetRight");
    if (item->greenCircle)
        engine::tweens::FillAmount(item->greenCircle.get(), 1.0f, kRingSeconds).SetLink(item->gameObject());
    co_await engine::WaitForSeconds(kFeedbackSeconds);
    if (!item) co_return;
    Tint(item.get(), original);
    // On a win the lock stays on and highlightedW is cleared, so no answer gets in during the last
    // 0.7 s. The completion comes 1 + 0.7 = 1.7 s after the press.
    if (correctAnswers >= kStreakToWin) {
        GameBase::isInputDisabled = true;
        highlightedW = nullptr;
        EventsManager::onDisableUI();
        co_await engine::WaitForSeconds(kCompleteDelay);
        EventsManager::onLevelComplete();
        co_return;
    }
    if (item->greenCircle) {
        // Stops the fill before the reset, as a tween still running would write over the 0.
        engine::tweens::Kill(item->greenCircle.get());
        item->greenCircle->fillAmount = 0.0f;
    }
    // The lock is released before HighlightNext makes the buttons clickable again.
    _isResolvingSelection = false;
    HighlightNext();
}

// Keeps the same letter as the question: HighlightNext is not called, so the player answers it
// again with the streak at 0.
engine::Routine EyeSightManager::WrongAnswer(engine::Ref<EyeSightItem> item) {
    Tint(item.get(), kRed);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "AlphabetWrong");
    // The camera's own pin brings it back to rest once the shake ends or the level goes.
    if (engine::Camera* camera = engine::Camera::main())
        engine::tweens::ShakePosition(camera->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness,
                                      false, true)
            .SetLink(gameObject());
    if (item->redCross) item->redCross->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(kFeedbackSeconds);
    if (!item) co_return;
    if (item->redCross) item->redCross->gameObject()->SetActive(false);
    // Back to green and not to originalColor, because the letter is still the highlighted one.
    Tint(item.get(), kGreen);
    _isResolvingSelection = false;
    SetButtonsClickable(true);
}

}  // namespace Velmora::Trickset::EyeSight
