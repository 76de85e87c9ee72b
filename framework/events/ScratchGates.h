#pragma once
// The static gates of the rub, clean and cut levels that publish a tool position to the scratch
// surface. They are stored here, as plain variables named <Class>_<member>, so that the framework
// can clear them at every gameplay-scene start without including level code; each of those levels
// later exposes them under its own class name (e.g. a static reference member bound to
// JamManager_IsJamSlicer).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Velmora::Trickset::ScratchGates {

/// Jam level: the scratch surface follows the knife's published position while set.
inline bool JamManager_IsJamSlicer = false;
/// Jam level: true while the knife touches the jam; the finger is ignored while it is false.
inline bool JamManager_isJamApplicable = false;
/// Jam level: the knife's screen position (pixels).
inline engine::Vector3 JamManager_jamSlicePos{0, 0, 0};
/// Jam level: the scene object the knife last touched.
inline engine::Ref<engine::GameObject> JamManager_collidedObject;

/// Window-cleaning level: true while it runs.
inline bool WindowClean_WindowCleanHandler_IsCleanable = false;
/// Window-cleaning level: the finger's screen position (pixels).
inline engine::Vector3 WindowClean_WindowCleanHandler_jamSlicePos{0, 0, 0};

/// Mirror-cleaning level: true while it runs.
inline bool MirrorClean_WindowCleanHandler_IsCleanable = false;
/// Mirror-cleaning level: the finger's screen position (pixels).
inline engine::Vector3 MirrorClean_WindowCleanHandler_jamSlicePos{0, 0, 0};

/// Hair-dye level: true while the dye tool may paint.
inline bool HairDyeHandler_IsCleanable = false;
/// Hair-dye level: the finger's screen position (pixels).
inline engine::Vector3 HairDyeHandler_jamSlicePos{0, 0, 0};

/// Wall-painting level: set while the roller paints (from start to completion).
inline bool PaintonWallHandler_IsRollerMove = false;
/// Wall-painting level: true while the roller may apply paint.
inline bool PaintonWallHandler_isPaintApplicable = false;
/// Wall-painting level: the screen position of the roller's paint area (pixels).
inline engine::Vector3 PaintonWallHandler_rollerAreaPos{0, 0, 0};

/// Butter level (and the hair-dye brush): the second scratch engine scratches at butterPosition
/// instead of at the finger while set.
inline bool ButterController_IsScratching = false;
/// Butter level: the published screen point (pixels).
inline engine::Vector3 ButterController_butterPosition{0, 0, 0};

/// Lowers every gate and forgets the jam level's collided object; the published positions stay.
inline void ClearGates() {
    JamManager_IsJamSlicer = false;
    JamManager_isJamApplicable = false;
    JamManager_collidedObject.reset();
    WindowClean_WindowCleanHandler_IsCleanable = false;
    MirrorClean_WindowCleanHandler_IsCleanable = false;
    HairDyeHandler_IsCleanable = false;
    PaintonWallHandler_IsRollerMove = false;
    PaintonWallHandler_isPaintApplicable = false;
    ButterController_IsScratching = false;
}

/// The gates lowered and every published position back at the origin.
inline void Reset() {
    ClearGates();
    JamManager_jamSlicePos = {0, 0, 0};
    WindowClean_WindowCleanHandler_jamSlicePos = {0, 0, 0};
    MirrorClean_WindowCleanHandler_jamSlicePos = {0, 0, 0};
    HairDyeHandler_jamSlicePos = {0, 0, 0};
    PaintonWallHandler_rollerAreaPos = {0, 0, 0};
    ButterController_butterPosition = {0, 0, 0};
}

}  // namespace Velmora::Trickset::ScratchGates
