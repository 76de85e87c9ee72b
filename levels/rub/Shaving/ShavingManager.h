#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Shaving {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, Trimmermid = 1, Hair = 2)

class Hair;

/// Grows a hair at every spawn point and counts them off as they fall; the last one stops the
/// trimmer's hum and completes the level 0.7 s later.
class ShavingManager : public engine::Behaviour {
public:
    /// The hair template.
    engine::Ref<Hair> hairPrefab;
    std::vector<engine::Ref<engine::Transform>> hairSpawnPoints;
    /// The hairs still on the face.
    std::vector<engine::Ref<Hair>> hairs;

    /// A listed hair leaves the list, goes 0.2 s later, and the win is checked.
    void RemoveHair(Hair* hair);

    static void Describe(engine::Schema<ShavingManager>& s);

protected:
    void Start() override;

private:
    void CheckWinCondition();
};

}  // namespace Velmora::Trickset::Shaving
