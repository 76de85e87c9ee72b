#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/FrogRain/FrogRainLeaf.h"
#include "levels/drag/FrogRain/RainManager.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::FrogRain {

/// A sad frog in the rain and leaves around it: the frog takes the leaf let go with the pointer
/// over it; the right one makes it happy.
class FrogRainLevelController : public ControllerCopy {
public:
    engine::Ref<engine::SpriteRenderer> frogSad;
    engine::Ref<engine::SpriteRenderer> frogHappy;
    /// Where a leaf wired to PlaceAsCover goes (not read by the controller).
    engine::Ref<engine::Transform> frogCoverPoint;
    engine::Ref<RainManager> rainManager;
    std::vector<engine::Ref<FrogRainLeaf>> leaves;
    engine::LayerMask leafLayerMask = engine::LayerMask::Everything;
    /// Layers searched for the frog under the pointer at a drop.
    engine::LayerMask frogLayerMask = engine::LayerMask::Everything;
    /// Seconds of a wrong leaf's shrink and fade.
    float wrongLeafFadeDuration = 0.25f;
    /// Seconds handed to the completion request.
    float completeDelay = 0.8f;
    std::string wrongLeafSfxName;
    std::string correctLeafSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> gameplayCamera;
    engine::Ref<FrogRainLeaf> selectedLeaf;
    bool isComplete = false;
    /// The sad frog's bobbing.
    engine::TweenHandle frogIdleTween;

    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override { return selectedLeaf ? selectedLeaf->gameObject() : nullptr; }
    int CountedPieces() const override { return isComplete ? 1 : 0; }
    bool LevelDone() const override { return isComplete; }
    float SettleSeconds() const override { return 1.0f; }

    static void Describe(engine::Schema<FrogRainLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 PointerWorld() const;
    void TryPickLeaf();
    void TryDropLeaf();
    void RejectWrongLeaf(FrogRainLeaf* leaf);
    void CompleteWithCorrectLeaf(FrogRainLeaf* leaf);
};

}  // namespace Velmora::Trickset::FrogRain
