#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CottonCandy {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, candyClick = 1, candyDip = 2)

/// A stick of cotton candy dragged straight down into a glass of water: released near the water
/// the candy dissolves and the stick fetches the next one; once every tinted-water picture shows,
/// the level completes. Released too high it springs back to the top.
class CottonCandyManager : public engine::Behaviour {
public:
    /// Below this distance (world x and y) between the stick and the water spot a release dips.
    static constexpr float kDipDistance = 1.0f;

    /// Marks the water spot the stick is brought to.
    engine::Ref<engine::GameObject> activeRenderer;
    bool isDragging = false;
    /// The picked stick.
    engine::Ref<engine::GameObject> selectedGameObject;
    /// Candies dissolved so far, and the index of the current one.
    int cottonCounter = 0;
    /// True while the dragged stick is within reach of the water spot.
    bool isMoveBack = false;
    /// The layers a press picks on.
    engine::LayerMask componentsLayer;
    /// The candies in dipping order; at least as many as desolvedWater.
    std::vector<engine::Ref<engine::SpriteRenderer>> cottonCandy;
    /// The tinted-water pictures, one per candy; their count is the dips that win.
    std::vector<engine::Ref<engine::SpriteRenderer>> desolvedWater;
    /// Screen pixels within which the pointer counts as still.
    float stationaryThreshold = 0.07f;
    /// Seconds the pointer has been still.
    float stationaryTime = 0.0f;
    /// Seconds of stillness that silence the gameplay channel.
    float stationaryDuration = 1.0f;
    /// The pointer's screen position (pixels) in the previous held frame.
    engine::Vector3 lastMousePosition{0.0f, 0.0f, 0.0f};
    /// The lowest and highest world y of the dragged stick.
    float minX = -3.0f;
    float maxX = 5.0f;
    /// Where the stick was at the last haptic tick.
    engine::Vector3 previousMovePosition{0.0f, 0.0f, 0.0f};
    /// World units; a haptic tick every movementThreshold + 1 of travel.
    float movementThreshold = 0.25f;

    /// GameManager's main camera; none without the gameplay controller.
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<CottonCandyManager>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    engine::Vector3 MousePos();
    void CheckDistance();
    engine::Routine onActivityCompleted();
    /// Logs, naming the field, fewer candies than tinted-water pictures; a dip past the last
    /// candy then only tints the water.
    void CheckCandies() const;
    /// The candy of that index, or none past the list.
    engine::SpriteRenderer* Candy(int index) const;
    void StillnessCheck();
};

}  // namespace Velmora::Trickset::CottonCandy
