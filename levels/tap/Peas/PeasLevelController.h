#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "levels/common/OwnSfx.h"
#include "levels/tap/Peas/PeaPod.h"

namespace engine {
class AudioClip;
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Peas {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, peaPopLow = 1, peaPopHigh = 2, peaPodOpen = 3)

/// Closed pea pods on the table: a press opens a pod, a press or a held sweep pops each pea off
/// the top of the screen; when the last pea has flown, the level completes 0.8 s later. The level
/// plays its clips on its own sources, not through the sound service.
class PeasLevelController : public engine::Behaviour {
public:
    /// Filled from the children when empty.
    std::vector<engine::Ref<PeaPod>> pods;
    engine::LayerMask peaLayerMask = engine::LayerMask::Everything;
    /// Seconds handed to the completion request.
    float completeDelay = 0.8f;
    /// One of them, at random, for every popped pea.
    std::vector<std::string> interactSfxNames;
    std::string peaOpenSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    int totalPeas = 0;
    /// Peas whose flight has ended.
    int releasedPeas = 0;
    bool isComplete = false;
    engine::Ref<engine::Camera> gameplayCamera;
    Common::GameplayClipCache sfxCache;

    /// A pea's flight ended.
    void OnPeaReleased();
    void PlayGameplaySfx(const std::string& sfxName);
    std::shared_ptr<engine::AudioClip> GetGameplaySfxClip(const std::string& sfxName);

    static void Describe(engine::Schema<PeasLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 GetWorldPoint() const;
    void HandlePointerDown(engine::Vector3 point);
    void HandlePointerHeld(engine::Vector3 point);
    void PlayRandomInteractSfx();
};

}  // namespace Velmora::Trickset::Peas
