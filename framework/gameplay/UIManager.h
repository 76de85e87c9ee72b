#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset {

/// The component on the gameplay interface canvas: shows and hides its groups when the level life
/// cycle asks (fade-in at scene start, buttons gone when a level wins, the end card, the buttons
/// around the hint and skip videos). Levels with their own camera reach the canvas through
/// `GameManager::instance->_uiManager`.
class UIManager : public engine::Behaviour {
public:
    /// The in-game interface group.
    engine::Ref<engine::GameObject> inGameUI;
    /// The end card (Next, Replay, Home).
    engine::Ref<engine::GameObject> completeUi;
    /// The hand animation shown between completion and the end card.
    engine::Ref<engine::GameObject> handAnimation;
    /// The Home and Skip button group.
    engine::Ref<engine::GameObject> homeAndSkip;
    /// The hint button; its parent object is the hint button's holder.
    engine::Ref<engine::GameObject> hintBtn;
    /// The reward-level offer panel.
    engine::Ref<engine::GameObject> rewardedLevelPanel;
    /// Full-screen image that fades out at scene start.
    engine::Ref<engine::Image> fadeImage;

    /// The completion sequence: Home/Skip and the in-game interface hidden, the hand shown; 0.4 s
    /// (unscaled) later the hand hides, the end card shows (reported) and the medium rectangle is
    /// asked for.
    void levelComplete();
    /// Hides the hint holder, Home/Skip and the in-game interface (the disableUI listener).
    void DisableRewardUI();
    /// Home/Skip active = `status`; the hint button and the in-game interface the opposite.
    void DisableHomeAndSKip(bool status);
    /// Shows the in-game interface.
    void ShowUIAfterAd();
    /// Shows the reward-level offer, then calls `callback` when given.
    void ShowRewardedAdOffer(std::function<void()> callback);

    static void Describe(engine::Schema<UIManager>& s);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace Velmora::Trickset
