#pragma once
#include "engine/data/SceneEvent.h"
#include "levels/rub/WindowClean/WindowCleanHandler.h"

namespace Velmora::Trickset::MirrorClean {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, spongeClean = 1, Twinkle = 2)

/// The window level's handler over a steamed-up mirror: its own flags, and at the end the
/// mirror's `onComplete` and a twinkle once the sponge has left.
class WindowCleanHandler : public WindowClean::WindowCleanHandler {
public:
    static inline bool& IsCleanable = ScratchGates::MirrorClean_WindowCleanHandler_IsCleanable;
    static inline engine::Vector3& jamSlicePos = ScratchGates::MirrorClean_WindowCleanHandler_jamSlicePos;

    /// Raised once the sponge has left.
    engine::SceneEvent onComplete;

    static void Describe(engine::Schema<WindowCleanHandler>& s);

protected:
    bool& Cleanable() override { return IsCleanable; }
    engine::Vector3& SlicePos() override { return jamSlicePos; }
    void OnCleanable() override;
    void AfterToolExit() override;
};

}  // namespace Velmora::Trickset::MirrorClean
