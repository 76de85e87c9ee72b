#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CleaningGame {

class FoamBlob;

/// The dusty fan: a tap takes the grille off, three tools rubbed in turn over every blob clean
/// it (surf, soap foam, rinse), then the grille goes back, the fan spins and the level completes.
class FanCleaning : public engine::Behaviour, public MoveObject::MovePlan {
public:
    std::vector<engine::Ref<FoamBlob>> foamBlobs;
    /// The level's own source for the grille and fan clips.
    engine::Ref<engine::AudioSource> _audioSource;
    /// The tools, in their order of use.
    std::vector<engine::Ref<engine::GameObject>> toolsTransforms;
    /// Dust hidden when the last tool comes into play.
    std::vector<engine::Ref<engine::GameObject>> dusts;
    engine::LayerMask componentsLayer;
    /// The front grille ("FanHangerFront").
    engine::Ref<engine::GameObject> fanFrontHanger;
    /// The fan blades.
    engine::Ref<engine::GameObject> fanRing;
    /// Blobs the current tool has touched.
    int bolbCounter = 0;
    bool isDragging = false;
    engine::AssetRef<engine::AudioClip> grillOut;
    engine::AssetRef<engine::AudioClip> fanOn;
    /// The object hit by the last press.
    engine::Ref<engine::GameObject> selectedObject;
    /// World angles (degrees) and local position of the tool at the press.
    engine::Vector3 initRotation{0.0f};
    engine::Vector3 initPosition{0.0f};
    /// Local position of the grille when it was tapped.
    engine::Vector3 fanStartPosition{0.0f};
    /// Index of the tool in use.
    int toolCounter = 0;

    void MoveObject();
    void StartTool();
    void ChangeTool();
    /// The grille swells and slides off; then the first tool can be picked.
    void AnimateTransform(engine::GameObject* target);
    /// The pointer's world point 10 units in front of the gameplay camera.
    engine::Vector3 MousePos() const;

    // The family solver's plan: tap the grille, then carry each tool over the blobs it has not touched.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return isCompleted_; }

    static void Describe(engine::Schema<FanCleaning>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void Press();
    void Release();
    void Finale();
    static void SetSortingOrder(engine::GameObject* go, int order);
    bool dataMissing_ = false;
    bool isCompleted_ = false;
};

}  // namespace Velmora::Trickset::CleaningGame
