#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "framework/events/ScratchGates.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {
class ScratchCard;
class ScratchCardManager;
}  // namespace Velmora::Trickset::DiscoveringItem

namespace Velmora::Trickset::SliceJam {

/// Clip names of the level (spreadJam numbered: "spreadJam0").
TRICKSET_ENUM(SFX, None = 0, spreadJam = 1, foldBread = 2)

/// A knife dragged over a slice of bread spreads jam (a card of the second scratch engine, on
/// while the knife is held); once 80 % is covered, letting go fades the rest in, brings the knife
/// back, folds the slice and completes.
class JamManager : public engine::Behaviour {
public:
    /// The jam level runs (the first scratch engine's source), the knife carries jam, the screen
    /// position (pixels) of its jam end, and what the dip was taken from.
    static inline bool& IsJamSlicer = ScratchGates::JamManager_IsJamSlicer;
    static inline bool& isJamApplicable = ScratchGates::JamManager_isJamApplicable;
    static inline engine::Vector3& jamSlicePos = ScratchGates::JamManager_jamSlicePos;
    static inline engine::Ref<engine::GameObject>& collidedObject = ScratchGates::JamManager_collidedObject;

    engine::Ref<DiscoveringItem::ScratchCardManager> scratchCardManager;
    /// Kept for the level object; read by nothing.
    engine::Ref<DiscoveringItem::ScratchCard> scratchCard;
    /// Faded at the end when the surface manager has no sprite renderer.
    engine::Ref<engine::SpriteRenderer> jamSprite;
    /// The knife's jam end; its parent is the knife's moving root.
    engine::Ref<engine::GameObject> jamSide;
    engine::LayerMask componentsLayer;
    engine::Ref<engine::Camera> stepCamera;
    /// Frames of the slice's end animation, shown by sliceSp from the second on.
    std::vector<engine::AssetRef<engine::Sprite>> sliceSprites;
    engine::Ref<engine::SpriteRenderer> sliceSp;
    bool isDragging = false;
    engine::Vector3 lastPosition{0.0f};
    engine::Vector3 lastMousePosition{0.0f};
    /// Pointer movement per frame (screen pixels) at or below which it stands still.
    float stationaryThreshold = 0.07f;
    float stationaryTime = 0.0f;
    float stationaryDuration = 1.0f;
    float requiredProgress = 0.8f;
    float scratchCompletionFadeDuration = 0.25f;
    std::string scratchLoopSoundName = "spreadJam0";
    /// Smallest progress change that counts as spreading.
    float scratchProgressEpsilon = 0.001f;
    float previousProgress = 0.0f;
    float lastScratchProgress = 0.0f;
    bool hasScratchProgressSample = false;
    bool isReadyToComplete = false;
    bool isCompleting = false;
    bool isScratchLoopPlaying = false;

    static void Describe(engine::Schema<JamManager>& s);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine SetUp();
    void OnProgress(float progress);
    void StartLoop();
    void StopLoop();
    void Haptics(float progress);
    void Complete();
    void AfterFade();
    void PlaySlice();

    engine::Ref<engine::GameObject> selected_;
};

}  // namespace Velmora::Trickset::SliceJam
