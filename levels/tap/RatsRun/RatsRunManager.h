#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Canvas;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::RatsRun {

class CatPaw;
class Rat;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, rathit = 1)

/// Rats run across the view one after another; a tap shows the cat paw under the finger and
/// catches a rat there. The last rat faded out completes the level 0.5 s later.
class RatsRunManager : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<CatPaw> catPaw;
    std::string ratHitSfxName = "rathit";
    engine::SceneEvent onLevelCompleteStarted;
    /// The rats not yet faded out.
    std::vector<engine::Ref<Rat>> aliveRatsList;

    static void Describe(engine::Schema<RatsRunManager>& s);

    /// A rat has faded out (and left the list).
    void OnRatKilled();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HandleTap();
    engine::Vector3 GetMouseWorldPosition() const;
    void PlayGameplaySfx(const std::string& sfxName) const;

    bool completed_ = false;
};

}  // namespace Velmora::Trickset::RatsRun
