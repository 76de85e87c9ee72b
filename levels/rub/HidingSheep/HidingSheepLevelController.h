#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HidingSheep {

class WoolPiece;

/// A sheep under a heap of wool: the trimmer, held and moved, knocks off every piece within its
/// reach; the bare sheep fades in as the wool goes. At eight tenths the trimmer slides away, the
/// rest of the wool drops in a quick cascade and the level completes.
class HidingSheepLevelController : public engine::Behaviour, public SingleController::StrokePlan {
public:
    engine::Ref<engine::Transform> trimmerRoot;
    /// Where the trimmer glides back to on release.
    engine::Ref<engine::Transform> trimmerRestPoint;
    /// Follow rate of the trimmer, per second.
    float trimmerFollowSmoothing = 25.0f;
    /// World units within which wool falls.
    float trimmerRadius = 0.6f;
    std::vector<engine::Ref<WoolPiece>> woolPieces;
    /// The bare sheep; fades in.
    engine::Ref<engine::SpriteRenderer> sheepRenderer;
    /// Sweat drops; fade in once more than seven tenths are off.
    engine::Ref<engine::SpriteRenderer> sweatRenderer;
    /// Seconds of a piece's fall.
    float fallDuration = 0.8f;
    /// World units a piece drops.
    float fallDistance = 12.0f;
    /// Share of the wool after which the rest falls by itself.
    float autoClearThreshold = 0.8f;
    /// Seconds between the starts of the automatic falls.
    float autoClearStagger = 0.03f;
    /// Seconds of the trimmer's exit.
    float trimmerExitDuration = 0.35f;
    /// World units the trimmer travels sideways on exit.
    float trimmerExitOffsetX = 6.0f;
    /// Seconds from the completion to its request.
    float completeDelay = 1.2f;
    std::string trimSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isAutoClearing = false;
    bool isComplete = false;
    int fallenCount = 0;
    /// Trimmer position minus the pointer's point at the press (x, y).
    engine::Vector3 dragOffset{0.0f};

    static void Describe(engine::Schema<HidingSheepLevelController>& s);

    // The family solver's plan: the trimmer carried over every piece still on the sheep.
    std::optional<SingleController::Stroke> NextStroke() const override;
    bool Completed() const override { return isComplete; }

    void CheckWoolHits();
    void DropWool(WoolPiece* piece, bool playSfx, float delay);
    float GetClearProgress() const;
    void RefreshReveal();
    void StartAutoClear();
    void MoveTrimmerOutOfScreen();
    void DropRemainingWool();
    void TriggerComplete();

protected:
    void Start() override;
    void Update() override;

private:
    void PlayGameplaySfx(const std::string& name);
    engine::Vector3 GetMouseWorld();
};

}  // namespace Velmora::Trickset::HidingSheep
