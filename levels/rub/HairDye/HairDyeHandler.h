#pragma once
#include "engine/data/SceneEvent.h"
#include "levels/rub/WindowClean/WindowCleanHandler.h"

namespace Velmora::Trickset::HairDye {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, brushhairdye = 1)

/// The window level's handler with a dye brush over hair: the dye goes on at the brush's tip
/// (the tool-position override of the second scratch engine), and at the end the override is
/// lowered and `onComplete` raised.
class HairDyeHandler : public WindowClean::WindowCleanHandler {
public:
    static inline bool& IsCleanable = ScratchGates::HairDyeHandler_IsCleanable;
    static inline engine::Vector3& jamSlicePos = ScratchGates::HairDyeHandler_jamSlicePos;

    /// Raised at the end.
    engine::SceneEvent onComplete;
    /// The brush's tip, where the dye goes on.
    engine::Ref<engine::GameObject> brushPart;

    static void Describe(engine::Schema<HairDyeHandler>& s);

protected:
    void OnDisable() override;
    bool& Cleanable() override { return IsCleanable; }
    engine::Vector3& SlicePos() override { return jamSlicePos; }
    const char* StepClip() const override { return "brushhairdye"; }
    void AfterSurfacesActivated() override;
    void WhileDragging() override;
    void AfterToolExit() override;
};

}  // namespace Velmora::Trickset::HairDye
