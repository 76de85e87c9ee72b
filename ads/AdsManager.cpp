#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/GoogleAdMobController.h"
#include "engine/core/Screen.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"

void AdsManager::Awake() { instance = this; }

void AdsManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void AdsManager::ShowBanner(BannerPosition, bool) {}
void AdsManager::HideBanner() {}
void AdsManager::ShowMrecBanner() {}
void AdsManager::HideMrecBanner() {}
void AdsManager::ShowRewardedVideo(std::function<void()>) {}
bool AdsManager::ShowInterstitial(std::function<void()>) { return false; }

float AdsManager::GetBottomGameplayInsetWorld(const engine::Camera* camera, float extraScreenPixels) const {
    if (!camera) return 0;
    const float screenHeight = static_cast<float>(std::max(engine::Screen::height(), 1));
    return (extraScreenPixels + 60.0f) / screenHeight * 2.0f * camera->orthographicSize;
}

void AdsManager::Describe(engine::Schema<AdsManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("AdMobController", &AdsManager::AdMobController);
}
