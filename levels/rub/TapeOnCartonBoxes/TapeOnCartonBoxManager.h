#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TapeOnCartonBoxes {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, TapeIdle = 1)

class Box;
class TapeRoller;

/// A row of open cartons sealed one after another: a box is made at each spawn point, the first
/// stands in the working spot, and each sealed box hands the roller to the next, which comes to
/// y = 0. The last seal completes the level through the timed routine (input off, 1 s).
class TapeOnCartonBoxManager : public engine::Behaviour {
public:
    engine::Ref<Box> boxTemplate;
    /// One box is made at each point, in this order.
    std::vector<engine::Ref<engine::Transform>> boxSpawnPoints;
    /// The boxes made, in spawn order.
    std::vector<engine::Ref<Box>> spawnboxes;
    engine::Ref<TapeRoller> roller;
    /// Index of the box being sealed.
    int _currentBoxIndex = 0;

    /// Gives the roller the current box and, unless it is the last, the hand-over to the next.
    void AssignNextBox();
    /// Starts the completion routine.
    void GameComplete();

    static void Describe(engine::Schema<TapeOnCartonBoxManager>& s);

protected:
    void Start() override;

private:
    void SpawnBoxes();
    void BringNextBox();
};

}  // namespace Velmora::Trickset::TapeOnCartonBoxes
