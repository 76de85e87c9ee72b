#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "framework/events/ScratchGates.h"

class ScratchCardManager;
namespace engine {
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::WallPaint {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, rollerClick = 1, rollerMove = 2)

/// A paint roller dragged over a bare wall reveals the paint layer (a Restore card) wherever its
/// paint area passes; once 80 % is painted, letting go fills the rest with a fade and completes.
class PaintonWallHandler : public engine::Behaviour {
public:
    /// The roller source: set while the roller paints; cleared at completion and whenever the
    /// controller is disabled or destroyed, so it never steers the next level's cards.
    static inline bool& IsRollerMove = ScratchGates::PaintonWallHandler_IsRollerMove;
    /// True while the roller may apply paint (cleared by the scene's state reset).
    static inline bool& isPaintApplicable = ScratchGates::PaintonWallHandler_isPaintApplicable;
    /// Screen position (pixels) of the roller's paint area.
    static inline engine::Vector3& rollerAreaPos = ScratchGates::PaintonWallHandler_rollerAreaPos;

    /// The paint layer's scratch manager (inactive until set up).
    engine::Ref<ScratchCardManager> scratchCardManager;
    /// The paint layer picture; becomes the card's surface.
    engine::Ref<engine::SpriteRenderer> paintSprite;
    /// A sprite mask hiding the paint layer during set-up.
    engine::Ref<engine::GameObject> paintMask;
    /// The roller, following the pointer.
    engine::Ref<engine::GameObject> roller;
    /// Point on the roller where paint is applied.
    engine::Ref<engine::GameObject> rollerPaintArea;
    /// The fully painted wall, faded in at completion.
    engine::Ref<engine::SpriteRenderer> fillSprite;
    /// Pointer movement per frame (screen pixels) at or below which the roller counts as still.
    float stationaryThreshold = 0.07f;
    /// Seconds of stillness after which the rolling sound stops.
    float stationaryDuration = 0.5f;
    /// Painted fraction needed.
    float requiredProgress = 0.8f;
    /// Seconds of the completion fade.
    float scratchCompletionFadeDuration = 0.5f;
    bool isDragging = false;
    engine::Vector3 lastMousePosition{0.0f, 0.0f, 0.0f};
    float stationaryTime = 0.0f;
    /// Progress seen in the previous frame, for the feedback thresholds.
    float previousProgress = 0.0f;
    bool isReadyToComplete = false;
    bool isCompleting = false;

    static void Describe(engine::Schema<PaintonWallHandler>& s);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine SetUp();
    void OnProgress(float progress);
    void Feedback(float progress);
    void Complete();
    void RemoveProgressHandler();

    engine::Ref<engine::GameObject> selected_;
};

}  // namespace Velmora::Trickset::WallPaint
