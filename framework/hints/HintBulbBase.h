#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Velmora::Trickset {

/// What the two hanging hint bulbs (gameplay scene and reward scene) share: the bulb drops in
/// `timeToShowHint` seconds after it starts, pulses with "hintAlert" after 13.3 s (scaled) without
/// a touch, hides when the level completes, and slides the hint paper in and out while holding
/// level input. The scene-specific parts (which controller it checks, what a press does, the hint
/// picture, what the grant shows, the time scale) are the subclasses' hooks.
class HintBulbBase : public engine::Behaviour {
public:
    /// The bulb; carries the button.
    engine::Ref<engine::GameObject> hangingObject;
    /// The overlay shown behind the paper.
    engine::Ref<engine::GameObject> hintPanel;
    /// The sliding paper: open at anchored position (0, 0), closed at (1132, 16) (canvas units).
    engine::Ref<engine::RectTransform> hintPaper;
    /// Shows the hint picture on the paper.
    engine::Ref<engine::Image> levelHint;
    /// The bulb's button, found on `hangingObject` at start.
    engine::Ref<engine::Button> hintButton;
    /// The paper is open.
    bool isChangePos = false;
    /// The paper was opened by the toggle (holds the idle pulse).
    bool hintAppeared = false;
    /// The bulb has been displayed.
    bool isChangingPos = false;
    /// The hint has been granted in this level.
    bool isHintAppeared = false;
    /// The running pulse (inactive when none).
    engine::TweenHandle scaleTween;
    /// Idle counter: scaled seconds x 0.75 since the last touch or pulse.
    float timeforHint = 0.0f;
    /// Scaled seconds counted before the bulb appears.
    float timeToAppear = 0.0f;
    /// Seconds before the bulb appears.
    float timeToShowHint;

    /// Opens the paper with the hint picture 0.1 s (unscaled) after the call: the video's reward.
    void GrantFreeHint();
    /// Toggles the paper: "Tap", the pulse rewound, then a 0.5 s OutBack slide (unscaled) open
    /// (input held) or closed (input released).
    void changeHintPosition();
    /// The same as changeHintPosition(); the paper's close control calls it.
    void ToggleHint();
    /// The hint has been granted in this level.
    bool IsHintUnlocked() const { return isHintAppeared; }

    /// Anchored position of the open paper (canvas units).
    static constexpr engine::Vector2 kPaperOpen{0.0f, 0.0f};
    /// Anchored position of the closed paper, off the right edge (canvas units).
    static constexpr engine::Vector2 kPaperClosed{1132.0f, 16.0f};

protected:
    /// `defaultShowDelay`: the field's value before Start overrides it (seconds).
    explicit HintBulbBase(float defaultShowDelay) : timeToShowHint(defaultShowDelay) {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // ---- hooks ----
    /// `timeToShowHint` as Start sets it, whatever the scene data says (seconds).
    virtual float StartShowDelay() const = 0;
    /// Extra steps at the end of Start (before the button is wired).
    virtual void OnStarted() {}
    /// True while the scene's controller exists and its level is not completed.
    virtual bool ControllerAllowsDisplay() const = 0;
    /// The bulb's button was clicked.
    virtual void OnBulbPressed() = 0;
    /// The hint picture for the grant; logs an error and returns nothing when there is none.
    virtual engine::AssetRef<engine::Sprite> HintPicture() = 0;
    /// The grant shows the scene's in-game interface.
    virtual void ShowInterfaceAfterGrant() = 0;
    /// The grant swaps the "costs a video" marks for the "free" ones.
    virtual void ShowGrantedMarks() = 0;
    /// The paper has just been opened (by the grant or the toggle) or closed.
    virtual void OnPaperShown(bool /*open*/) {}

    /// "Tap" on the gameplay channel.
    static void PlayTap();

private:
    /// Shows the bulb once the controller allows it; true when it did.
    bool TryDisplay();
    /// Scales the bulb to 1.25 times its scale and back twice (0.15 s a way) with "hintAlert".
    void Pulse();
    /// The grant's steps, after its delay.
    void OpenGrantedPaper();
    /// Slides the paper to `to` on unscaled time, replacing a slide still running.
    engine::TweenHandle MovePaper(engine::Vector2 to, float seconds);
};

}  // namespace Velmora::Trickset
