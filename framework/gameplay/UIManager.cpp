/*
 * Switches the gameplay scene's interface groups on and off as the level runs, completes or grants
 * an ad reward. GameManager calls it directly on completion and after rewards, while the disableUI
 * event reaches it through a listener held between OnEnable and OnDisable. Object references may
 * be left unset in scene data; the steps that need them are then skipped.
 */
#include "framework/gameplay/UIManager.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "analytics/Analytics.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/state/PlayerPrefsManager.h"

namespace Velmora::Trickset {

namespace {

constexpr float kFadeSeconds = 0.25f;     // scaled
constexpr float kEndCardDelay = 0.4f;     // unscaled seconds from completion to the end card
constexpr int kFrameRate = 90;            // frames per second

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void UIManager::OnEnable() {
    if (engine::Image* image = fadeImage.get()) {
        // Switched on first so the fade is visible, and off again once it has ended; the Ref
        // covers an image destroyed before then.
        image->gameObject()->SetActive(true);
        engine::Ref<engine::Image> ref(image);
        engine::tweens::Fade(image, 0.0f, kFadeSeconds).OnComplete([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
    }
    EventsManager::disableUI.Add(this, [this] { DisableRewardUI(); });
}

void UIManager::Start() { engine::Application::SetTargetFrameRate(kFrameRate); }

void UIManager::OnDisable() { EventsManager::disableUI.Remove(this); }

void UIManager::levelComplete() {
    SetActive(homeAndSkip, false);
    SetActive(inGameUI, false);
    SetActive(handAnimation, true);
    engine::Ref<UIManager> self(this);
    // Unscaled, so the end card also comes while the game is paused by time scale 0.
    engine::tweens::DelayedCall(kEndCardDelay, [self] {
        if (!self) return;
        SetActive(self->handAnimation, false);
        if (self->completeUi) {
            Analytics::LogStartEvent(fmt::format("L{0}_EndCard", PlayerPrefsManager::levelPrefs()), State::Show);
            self->completeUi->SetActive(true);
        }
        // Shown even when no end card object is set.
        if (AdsManager* ads = AdsManager::instance) ads->ShowMrecBanner();
    }).SetTarget(this).SetLink(gameObject());
}

void UIManager::DisableRewardUI() {
    // Hides the button's parent, not the button. Nothing in this class switches that parent on
    // again.
    if (hintBtn)
        if (engine::Transform* holder = hintBtn->transform()->parent()) holder->gameObject()->SetActive(false);
    SetActive(homeAndSkip, false);
    SetActive(inGameUI, false);
}

// Against its name, true shows the Home and Skip group and hides the hint button and in-game
// interface; false, which GameManager passes after a reward, does the reverse.
void UIManager::DisableHomeAndSKip(bool status) {
    SetActive(homeAndSkip, status);
    SetActive(hintBtn, !status);
    SetActive(inGameUI, !status);
}

void UIManager::ShowUIAfterAd() { SetActive(inGameUI, true); }

void UIManager::ShowRewardedAdOffer(std::function<void()> callback) {
    SetActive(rewardedLevelPanel, true);
    // Runs at once, without waiting for the player to answer the panel.
    if (callback) callback();
}

void UIManager::Describe(engine::Schema<UIManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("inGameUI", &UIManager::inGameUI);
    s.Field("completeUi", &UIManager::completeUi);
    s.Field("handAnimation", &UIManager::handAnimation);
    s.Field("homeAndSkip", &UIManager::homeAndSkip);
    s.Field("hintBtn", &UIManager::hintBtn);
    s.Field("rewardedLevelPanel", &UIManager::rewardedLevelPanel);
    s.Field("fadeImage", &UIManager::fadeImage);
    s.Method("levelComplete", &UIManager::levelComplete);
    s.Method("DisableRewardUI", &UIManager::DisableRewardUI);
    s.Method("DisableHomeAndSKip", &UIManager::DisableHomeAndSKip);
    s.Method("ShowUIAfterAd", &UIManager::ShowUIAfterAd);
}

}  // namespace Velmora::Trickset
