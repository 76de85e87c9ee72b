/*
 * Turns the pointer's screen position into a world point on the level's plane, ready to be passed
 * to LastEntryUnder.
 */
#include "levels/common/EntryPick.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Velmora::Trickset::Common {

engine::Vector3 PointerAtDepthOf(const engine::Camera* camera, const engine::Transform* level) {
    if (!camera || !level) return engine::Vector3(0.0f);
    const float levelZ = level->position().z;
    // The distance is unsigned: a camera at z -10 and a level at z 2 give 12, as does the mirrored
    // placement.
    const float depth = std::fabs(camera->transform()->position().z - levelZ);
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    p.z = levelZ;
    return p;
}

}  // namespace Velmora::Trickset::Common
