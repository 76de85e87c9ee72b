#pragma once
#include "levels/rotate/templates/rotate/PartCounter.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::Pigeons {

/// Counts the pigeons that have locked (each one's `onCompleted` calls `CompleteLevel`) and asks
/// for the completion once, `levelCompleteDelay` seconds after the last needed one; the in-game
/// buttons go as soon as the last needed pigeon starts its snap.
class PigeonsHandler : public Rotate::PartCounter {
public:
    /// Pigeons that have started their snap.
    int lockedRotatorCount = 0;
    bool isUiDisabled = false;

    void HandleRotatorLocked();
    void DisableUiOnce();

    static void Describe(engine::Schema<PigeonsHandler>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BeforeLevelComplete() override;
};

}  // namespace Velmora::Trickset::Pigeons
