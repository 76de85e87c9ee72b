#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "framework/events/ScratchGates.h"

namespace engine {
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DiscoveringItem {
class ScratchCard;
class ScratchCardManager;
}  // namespace Velmora::Trickset::DiscoveringItem

namespace Velmora::Trickset::WindowClean {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, spongeClean = 1)

/// A sponge dragged over a dirty window wipes its panes (cards of the second scratch engine, on
/// only while the sponge is held); once one pane is 90 % clean, letting go fades the dirt, sends
/// the sponge away and completes. The mirror and hair-dye levels are this handler with their own
/// flags, clip and end (the hooks below).
class WindowCleanHandler : public engine::Behaviour {
public:
    using ScratchCardManager = DiscoveringItem::ScratchCardManager;

    /// The level accepts rubbing (cleared when the handler is disabled).
    static inline bool& IsCleanable = ScratchGates::WindowClean_WindowCleanHandler_IsCleanable;
    /// The pointer's screen position (pixels) while dragging.
    static inline engine::Vector3& jamSlicePos = ScratchGates::WindowClean_WindowCleanHandler_jamSlicePos;

    std::vector<engine::Ref<ScratchCardManager>> scratchCardManager;
    /// Kept for the level object; read by nothing.
    std::vector<engine::Ref<DiscoveringItem::ScratchCard>> scratchCard;
    /// One per surface, shown once its card is set up.
    std::vector<engine::Ref<engine::SpriteRenderer>> dirtySprite;
    /// Layers of the draggable tool.
    engine::LayerMask componentsLayer;
    /// The tool, sent away at the end.
    engine::Ref<engine::GameObject> jamSide;
    bool isDragging = false;
    engine::Vector3 lastMousePosition{0.0f};
    /// Pointer movement per frame (screen pixels) at or below which it stands still.
    float stationaryThreshold = 0.07f;
    float stationaryTime = 0.0f;
    /// Seconds still before the rub sound stops.
    float stationaryDuration = 1.0f;
    /// A surface this far done (in its mode) makes the level ready.
    float requiredProgress = 0.9f;
    /// Seconds of the surfaces' fade at the end.
    float scratchCompletionFadeDuration = 0.5f;
    float previousProgress = 0.0f;
    bool isReadyToComplete = false;
    bool isCompleting = false;

    static void Describe(engine::Schema<WindowCleanHandler>& s);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

    /// The level's own rubbing flag and published pointer.
    virtual bool& Cleanable() { return IsCleanable; }
    virtual engine::Vector3& SlicePos() { return jamSlicePos; }
    /// The clip of the progress steps.
    virtual const char* StepClip() const { return "spongeClean"; }
    /// After the surfaces are activated, at the rubbing flag (0.2 s), and every dragged frame.
    virtual void AfterSurfacesActivated() {}
    virtual void OnCleanable() {}
    virtual void WhileDragging() {}
    /// After the tool has been sent away: the channel stops and the Erase surfaces are filled.
    virtual void AfterToolExit();
    /// Fills every Erase surface at once.
    void FillErased();
    void SetInput(bool on);

private:
    engine::Routine SetUp();
    engine::Routine Completion();
    bool AnySurfaceDone() const;
    void Steps(float progress);

    engine::Ref<engine::GameObject> selected_;
};

}  // namespace Velmora::Trickset::WindowClean
