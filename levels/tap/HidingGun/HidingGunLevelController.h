#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Camera;
class Collider2D;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HidingGun {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, BroomClick = 1, Murderbeep = 2, ItemFound = 3, metal1 = 4)

/// One suspect: the point the scanner's window must rest on and the gun it hides.
struct HidingGunSuspect {
    engine::Ref<engine::Transform> scanPoint;
    /// The gun as seen before the scan.
    engine::Ref<engine::SpriteRenderer> maskedGun;
    /// The gun shown after the scan.
    engine::Ref<engine::SpriteRenderer> revealedGun;

    bool IsScanned() const { return scanned_; }
    /// Seconds the window has rested on the scan point.
    float DwellTime() const { return dwell_; }
    void ResetRuntimeState();
    void AddDwell(float amount) { dwell_ += amount; }
    void ClearDwell() { dwell_ = 0.0f; }
    void MarkScanned() {
        scanned_ = true;
        dwell_ = 0.0f;
    }

    static void Describe(engine::Schema<HidingGunSuspect>& s);

private:
    bool scanned_ = false;
    float dwell_ = 0.0f;
};

/// The scanner over the suspects: dragged from anywhere on the screen, its window resting on a
/// suspect's scan point for 0.45 s reveals the gun, which shows at the top and flies out; the last
/// gun's exit completes the level 1.1 s later.
class HidingGunLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> scanner;
    /// A suspect is scanned while its scan point lies inside.
    engine::Ref<engine::Collider2D> scanWindow;
    engine::Ref<engine::SpriteRenderer> scannerIndicator;
    /// Allowed scanner x and y ranges (min, max), world units.
    engine::Vector2 clampX{-3.9f, 3.9f};
    engine::Vector2 clampY{-5.1f, 5.1f};
    std::vector<HidingGunSuspect> suspects;
    /// Seconds the window must stay on a scan point.
    float scanDwellDuration = 0.45f;
    /// Viewport points where a revealed gun shows and where it flies out to.
    engine::Vector2 foundGunsCenterViewportPosition{0.5f, 0.78f};
    engine::Vector2 foundGunsExitViewportPosition{0.5f, 1.18f};
    /// Seconds.
    float foundGunsCenterDuration = 0.45f;
    float foundGunsExitDuration = 0.4f;
    float completeDelay = 1.1f;
    std::string scannerPickupSfx = "BroomClick";
    std::string scanConfirmedSfx = "Murderbeep";
    int scanConfirmedRepeatCount = 3;
    /// Seconds between the beeps.
    float scanConfirmedRepeatInterval = 0.07f;
    std::string itemFoundSfx = "ItemFound";
    std::string gunImpactSfx = "metal1";
    engine::SceneEvent onLevelCompleteStarted;

    engine::Ref<engine::Camera> gameplayCamera;
    /// Scanner position minus the pointer at the press.
    engine::Vector3 dragOffset{0.0f, 0.0f, 0.0f};
    bool isDragging = false;
    bool isComplete = false;
    int scannedCount = 0;

    static void Describe(engine::Schema<HidingGunLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void BeginDrag();
    void MoveScanner();
    void UpdateScanning();
    void EndDrag();
    engine::Vector3 GetWorldPoint() const;
    static void PlayGameplaySfx(const std::string& sfxName);
    void RevealGun(HidingGunSuspect& suspect);
    void PlayConfirmedScanBurst();
    void PulseIndicator();
    void MoveGunToTopAndOut(engine::SpriteRenderer* gun, std::function<void()> onComplete);
    void BeginCompleteAfterGunExit();
    engine::Vector3 GetViewportWorldPosition(engine::Vector2 viewportPosition, float z) const;
    void FinalizeLevelComplete();
};

}  // namespace Velmora::Trickset::HidingGun
