#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/rub/templates/singlecontroller/StrokePlan.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HairCutting {

TRICKSET_ENUM(SFX, None = 0, pick = 1, cutting = 2, drop1 = 3)

class ScissorInfo;

/// The scissors dragged onto the marked spot of the hair: near it the blade opens; dropped there
/// they snap in place and the cutting clip runs, whose events cut the locks and complete.
class ScissorDragManager : public engine::Behaviour, public SingleController::StrokePlan {
public:
    /// The drop spot of the scissors being dragged.
    engine::Ref<engine::GameObject> activeRenderer;
    bool isDragging = false;
    /// The object hit by the last press.
    engine::Ref<engine::GameObject> selectedObject;
    /// Local x, y of the scissors at the press.
    engine::Vector2 lastPosition{0.0f};
    /// World angles (degrees) of the scissors at the press.
    engine::Vector3 originalRotation{0.0f};
    /// From 1 on, a press on a cutting line plays the cutting loop.
    int counter = 0;
    /// Sorting layer of the scissors before the press.
    std::string lastLayerName;
    /// Snap radius, world units.
    float requiredDistance = 0.5f;
    engine::LayerMask componentsLayer;
    engine::Ref<engine::Camera> stepCamera;
    engine::Ref<ScissorInfo> scissorInfo;
    /// The cutting clip; held at speed 0 until the snap.
    engine::Ref<engine::Animator> scAnimation;
    /// The animated scissors shown after the snap; the dragged ones snap to its local position.
    engine::Ref<engine::GameObject> scissorMove;
    /// Whether the dragged scissors are within the snap radius.
    static inline bool isPlacable = false;

    void MoveObject();
    /// The pointer's world point 10 units in front of the camera.
    engine::Vector3 MousePos() const;
    void CheckDistance();
    void PlaceItemOnRequiredPlace();
    static void ResetShared() { isPlacable = false; }

    // The family solver's plan: carry the scissors onto their spot, then wait for the cut.
    std::optional<SingleController::Stroke> NextStroke() const override;
    bool Completed() const override;

    static void Describe(engine::Schema<ScissorDragManager>& s);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Press();
    void Release();
    bool dataMissing_ = false;
};

}  // namespace Velmora::Trickset::HairCutting
