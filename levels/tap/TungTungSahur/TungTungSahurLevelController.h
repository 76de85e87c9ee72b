#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "levels/tap/TungTungSahur/WoodChunk.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TungTungSahur {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, TungTungSahurScrape = 1, TungTungSahurReveal = 2)

/// One layer of the block, outermost first.
struct WoodLayer {
    /// Every entry counts toward the total.
    std::vector<engine::Ref<WoodChunk>> chunks;
    /// Set once every chunk of the layer is removed.
    bool isLayerGone = false;

    static void Describe(engine::Schema<WoodLayer>& s);
};

/// A figure hides in a block of wood chunks in layers. Each tap on a chunk of the outermost layer
/// left chips it off with a scraping stroke of the tool that hovers by the pointer; inner chunks
/// wait for every layer before them. With the last chunk gone the figure pops out and the level
/// completes.
class TungTungSahurLevelController : public engine::Behaviour {
public:
    std::vector<WoodLayer> woodLayers;
    engine::Ref<engine::Transform> toolRoot;
    /// The tool's offset from the pointer (world units; x and y are used).
    engine::Vector3 toolHoverOffset{0.3f, 0.7f, 0.0f};
    /// Seconds of one scraping stroke.
    float scrapeAnimDuration = 0.35f;
    /// World units the stroke pulls the tool to the left.
    float scrapeAnimAmount = 0.4f;
    /// Where a tap looks for chunks.
    engine::LayerMask woodLayerMask;
    engine::Ref<engine::ParticleSystem> chipParticles;
    /// The camera shake of a stroke: world units, seconds.
    float shakeStrength = 0.04f;
    float shakeDuration = 0.18f;
    /// The figure shown at the end.
    engine::Ref<engine::GameObject> tungTungReveal;
    /// Seconds of the figure's scale-up.
    float revealDuration = 0.6f;
    /// The figure's scale when it is shown.
    float revealStartScale = 0.4f;
    /// Seconds after the scale-up before the completion.
    float completeDelay = 1.0f;
    std::string interactSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;

    // Run-time state.
    engine::Ref<engine::Camera> cam;
    bool isComplete = false;
    bool toolBusy = false;
    int totalChunksRemoved = 0;
    int totalChunks = 0;

    static void Describe(engine::Schema<TungTungSahurLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 GetMouseWorld() const;
    void TryScrapeAt(engine::Vector3 worldPos);
    bool IsChunkInActiveLayer(const WoodChunk* chunk) const;
    void PlayScrapeAnim(engine::Vector3 worldPos);
    void CameraShake();
    void Reveal();
    void PlayGameplaySfx(const std::string& sfxName);
};

}  // namespace Velmora::Trickset::TungTungSahur
