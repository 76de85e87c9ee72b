#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::CrocodileArms {

/// Clip names of the level.
TRICKSET_ENUM(SFX, CrocodileArmsSlide, CrocodileArmsLight, CrocodileArmsWin)

/// A crocodile's short arms with a lighter, slid sideways along one line toward a cigarette:
/// grabbed within 1.6, eased after the pointer, held between rest and the rail's end and at most
/// maxDragDistance from rest; let go, they slide back. Within lightDistance of the tip the
/// cigarette lights, flickers and smokes, and the level is won completeDelay later.
class CrocodileArmsLevelController : public RailSliderCopy {
public:
    engine::Ref<engine::Transform> armsRoot;
    /// Far end of the rail in the arms' parent space; only x is used.
    engine::Vector3 armsFinalLocalPos{-4.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> cigaretteTip;
    engine::Ref<engine::SpriteRenderer> fireRenderer1;
    engine::Ref<engine::SpriteRenderer> fireRenderer2;
    /// The steady smoke picture, also the model of every puff.
    engine::Ref<engine::SpriteRenderer> smokeRenderer;
    /// World units from arms to tip that light it.
    float lightDistance = 0.4f;
    /// Easing toward the rail point, per second.
    float dragSmoothing = 18.0f;
    /// Seconds of the slide back to rest.
    float returnDuration = 0.3f;
    /// Seconds (unscaled) from lighting to the win.
    float completeDelay = 1.4f;
    /// Parent-space units the arms go at most from rest.
    float maxDragDistance = 4.0f;
    /// Seconds between puffs.
    float smokeSpawnInterval = 0.12f;
    /// World units a puff rises.
    float smokeRiseDistance = 0.9f;
    /// Seconds of a puff's life.
    float smokeRiseDuration = 0.65f;
    float smokeStartScale = 0.1f;
    float smokeEndScale = 0.28f;
    /// World units a puff drifts sideways at most.
    float smokeHorizontalJitter = 0.12f;
    float smokeInitialAlpha = 0.9f;
    std::string dragLoopSfxName;
    std::string lightSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isLit = false;
    bool isComplete = false;
    /// Seconds of the flame frame shown, and which frame.
    float frameTimer = 0.0f;
    bool frameToggle = false;
    engine::Vector3 armsRestLocalPos{0.0f};
    engine::Vector3 dragOffset{0.0f};
    /// Seconds since the last puff.
    float smokeTimer = 0.0f;
    bool isDragSfxPlaying = false;

    /// The level-controller sound routine: a clip of "Sounds/Gameplay/" once on channel 2;
    /// nothing for a blank name or without the sound service.
    void PlayGameplaySfx(const std::string& sfxName);
    void LightCigarette();
    void AnimateFire();
    void EmitSmoke();

    std::vector<RailSlide> RemainingSlides() const override;
    bool LevelWon() const override { return isLit; }
    float CompletionSeconds() const override { return completeDelay + kWinDelay; }
    RailRelease ShortRelease() const override { return RailRelease::GoesHome; }
    /// The arms stay where the cigarette lit, up to lightDistance from its tip.
    float FinishReach() const override { return lightDistance; }

    static void Describe(engine::Schema<CrocodileArmsLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr float kWinDelay = 0.4f;  // seconds of the completion request
    engine::Vector3 PointerWorld() const;
    void Press(engine::Vector3 m);
    void Hold(engine::Vector3 m);
    void Release();
    void StartDragLoop();
    void StopDragLoop();
    void Win();
};

}  // namespace Velmora::Trickset::CrocodileArms
