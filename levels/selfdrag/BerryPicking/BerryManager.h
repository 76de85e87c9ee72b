#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"

namespace Velmora::Trickset::BerryPicking {

/// Clip names of the level.
TRICKSET_ENUM(SFX, BerryPicking_Berry, BerryPicking_PickBerry)

class Stick;
class StickCollision;

/// A loose berry on the plate, under physics until the skewer's tip takes it.
class Berry : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<engine::CircleCollider2D> berryCollider;
    engine::Ref<engine::Rigidbody2D> berryRigidbody;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    static void Describe(engine::Schema<Berry>& s);
};

/// The skewer: follows the pointer inside a fixed box, slides home (0.5 s OutBack) when let go.
class Stick : public SelfDragItem, public engine::IPhysicsCallbacks {
public:
    Stick()
        : SelfDragItem({.pressNeedsClickable = false, .pressNeedsInput = true, .releaseNeedsClickable = false,
                        .raiseOrder = false}) {}

    /// The box (world units) the stick's position stays in.
    float minX = -3.5f, maxX = 3.5f, minY = 3.4f, maxY = 11.0f;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    /// The release has no gate: after the win has let go of the stick, lifting the finger still
    /// sends it home.
    void OnMouseUp() override;
    static void Describe(engine::Schema<Stick>& s);

protected:
    void Update() override;
    void Released() override;
};

/// The skewer's tip: a berry it touches slides onto the place nearest the tip, pushing the ones
/// already on the stick one place along; the full stick wins.
class StickCollision : public engine::Behaviour {
public:
    engine::Ref<Stick> stick;
    /// The places on the stick, [0] nearest the tip.
    std::vector<engine::Ref<engine::Transform>> stickBerriesTransform;
    std::vector<engine::Ref<Berry>> collectedBerries;
    int _maxBerries = 0;

    void OnBerryPicked(Berry* berry);
    bool Full() const { return _maxBerries > 0 && static_cast<int>(collectedBerries.size()) >= _maxBerries; }
    static void Describe(engine::Schema<StickCollision>& s);

protected:
    void Start() override;
};

/// Marks the plate.
class PlateCollider : public engine::Behaviour {};

/// Sits on the level object; it tells the family's solver where the loose berries are.
class BerryManager : public engine::Behaviour, public SelfDragLevel {
public:
    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override;
    float CompletionSeconds() const override { return 1.3f; }
};

}  // namespace Velmora::Trickset::BerryPicking
