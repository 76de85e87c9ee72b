#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}
class GoogleAdMobController;

/// Where a banner sits on the screen.
enum class BannerPosition { Top = 0, Bottom = 1 };

/// The ad facade the game flow calls. Its object is not in the game's scenes yet, so
/// `instance` stays null and every caller skips its call; tests install a subclass.
class AdsManager : public engine::Behaviour {
public:
    /// The facade of this run; null without one.
    static inline engine::Ref<AdsManager> instance;

    /// True once the facade has initialised (after consent, or its fallback timer).
    bool isInitialized = false;
    /// The fallback network's controller; may be absent.
    engine::Ref<GoogleAdMobController> AdMobController;

    /// Shows the banner at `position`; nothing before initialisation.
    virtual void ShowBanner(BannerPosition position, bool isAdaptive);
    /// Hides the banners of both networks.
    virtual void HideBanner();
    /// Shows the medium rectangle when the remote switch allows it.
    virtual void ShowMrecBanner();
    /// Hides the medium rectangle.
    virtual void HideMrecBanner();
    /// Shows a rewarded video; `rewardCallback` runs once on the main thread after it closes, only
    /// when the reward was earned. Nothing is called back when no video can be shown.
    virtual void ShowRewardedVideo(std::function<void()> rewardCallback);
    /// Shows an interstitial now; true when one shows, and then `onClosed` runs once when it closes
    /// or fails to display. The ad policy decides whether to ask.
    virtual bool ShowInterstitial(std::function<void()> onClosed);

    /// World height (units) kept free at the bottom of the view for the banner: 0 without a camera,
    /// else (extraScreenPixels + 60) / screen height (px) * 2 * orthographic size.
    float GetBottomGameplayInsetWorld(const engine::Camera* camera, float extraScreenPixels) const;

    static void Describe(engine::Schema<AdsManager>& s);

protected:
    void Awake() override;
    void OnDestroy() override;
};
