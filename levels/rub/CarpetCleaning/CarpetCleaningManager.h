#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CarpetCleaning {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, Surf = 1, WashingBrushRub = 2, Shower = 3)
TRICKSET_ENUM(ToolType, Shower = 0, Brush = 1, Detergent = 2)
/// The phase: powder, brush, shower, done; it never goes back.
TRICKSET_ENUM(CurrentProcess, ApplyPowder = 0, Rubbing = 1, Washing = 2, Complete = 3)

class SoapBubble;
class Tool;

/// A dirty carpet cleaned in three phases, one tool each: detergent powder on every stain, the
/// brush turns each heap to foam, the shower bursts the foam. The last burst completes the level
/// through the timed routine (1 s, input off, 0.5 s).
class CarpetCleaningManager : public engine::Behaviour {
public:
    CurrentProcess currentProcess = CurrentProcess::ApplyPowder;
    /// Switched off when the rubbing phase ends.
    engine::Ref<engine::GameObject> dirtSprite;
    /// The stains.
    std::vector<engine::Ref<SoapBubble>> powderObjects;
    /// The three tools.
    std::vector<engine::Ref<Tool>> tools;

    /// Every stain has its powder / foam / is gone.
    bool ApplySoap() const;
    bool IsPowderRubbed() const;
    bool IsBubbleRemoved() const;
    /// Advances the phase when every stain has had this phase's reaction.
    void TryCompleteCurrentProcess();
    /// Starts the completion routine once the phase is Complete.
    void GameComplete();

    static void Describe(engine::Schema<CarpetCleaningManager>& s);

protected:
    void Start() override;

private:
    void ChangeProcessInTool(CurrentProcess process);
    void Advance(CurrentProcess next, const char* line);
};

}  // namespace Velmora::Trickset::CarpetCleaning
