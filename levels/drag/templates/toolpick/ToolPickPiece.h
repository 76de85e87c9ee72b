#pragma once
// The tool-pick family's pieces. A level of the family shows loose pieces; the player picks one,
// carries it (the grab offset kept) and lets go; the piece itself judges the release: near enough
// to where it belongs it flies there, settles and reports; otherwise the copy's miss runs. Nothing
// is lost and there is no wrong piece: only the distance counts.
//
// How a level copy uses the kit (levels/drag/UtensilsArrangement is the plainest whole example)
// ------------------------------------------------------------------------------------------------
// 1. The piece, over SpawnedPiece, with the copy's row (ToolPickPieceOptions) as its constructor,
//    its own Settle() and Miss() (the tweens its table gives; Settle ends in Placed()), and its
//    field list in its own spelling over the kit's members (the renderer is `pieceRenderer`, the
//    goal `finalPosition` or `finalPoint`, the start tilt `startEuler`, the start `startPosition`).
// 2. The spawn-and-place manager over ToolPickSpawn<Piece> (ToolPickSpawnManager.h) with its row
//    (ToolPickSpawnOptions: copy placement, spread, tilt, collider); Prepare() adds the copy's
//    extras to each new piece (a type read from the sprite's name, a second renderer, a strip).
// 3. The drag manager over ToolPickDrag<Piece> (ToolPickDragManager.h) with its row (gate,
//    drops), and Clamp/CanPick/Picked/BeforeRelease where the copy differs.
// 4. Types.h lists the SFX enumeration, the piece, the managers. The family's solver
//    (ToolPickSolver.cpp) plays every copy; a copy's tests keep only what differs.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumParse.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/sound/AudioSources.h"

namespace Velmora::Trickset {

class ToolPickSpawnManager;

/// Anything a tool-pick drag manager can hold.
class ToolPickPiece : public engine::Behaviour {
public:
    /// Only a clickable piece is carried and dropped (and picked, where the copy says so).
    bool isClickable = true;

    /// At the pick, after the manager took the piece.
    virtual void OnPicked() {}
    /// At the release; the manager lets go of the piece after it.
    virtual void OnReleased() {}
    /// A uniform scale tween to `endValue` in `duration` seconds, Linear.
    void Scaling(float endValue, float duration);

    /// Where a release counts, for solvers and tests: the point the release is measured against
    /// and the radius (accepted strictly inside, world units); false when no release would place it.
    virtual bool DropZone(engine::Vector3& centre, float& radius) const;

    /// Plays a clip from "Sounds/Gameplay/" through the sound service, not looped.
    static void PlayClip(Velmora::Core::AudioSources channel, const std::string& clip);
};

/// What the release is measured against and where an accepted piece flies.
enum class ToolPickGoal {
    /// The `finalPosition` transform.
    Transform,
    /// The `finalPoint` copied at spawn.
    Point,
    /// The world origin.
    Origin
};

/// A copy's row of the family table for its piece.
struct ToolPickPieceOptions {
    /// Accepted while the 2D distance to the reference point is strictly below (world units).
    float radius = 1.0f;
    ToolPickGoal goal = ToolPickGoal::Transform;
    /// Pick: scale (0.1 s, Linear), upright turn (0.1 s, Linear), sorting order, clip on gameplaySounds2.
    float pickScale = 1.1f;
    bool pickUpright = false;
    int pickOrder = 10;
    const char* pickClip = "";
    /// Accept: a rigid body is destroyed (its velocity zeroed first).
    bool removeBody = false;
    /// Accept: the place clip, on its channel, at once or when the move ends.
    const char* placeClip = "";
    Velmora::Core::AudioSources placeChannel = Velmora::Core::AudioSources::gameplaySounds2;
    bool placeClipAfterMove = false;
    /// Accept: logs "$$ <object name> Placed".
    bool logPlaced = false;
};

/// A piece the spawn-and-place manager made from its template.
class SpawnedPiece : public ToolPickPiece {
public:
    /// Told when the piece has settled; set at spawn.
    engine::Ref<ToolPickSpawnManager> manager;
    /// Shows the piece's sprite; its sorting order changes at pick, miss and placement.
    engine::Ref<engine::SpriteRenderer> pieceRenderer;
    /// Removed at acceptance in the copies that say so.
    engine::Ref<engine::Rigidbody2D> rb;
    /// The goal (ToolPickGoal::Transform), set at spawn.
    engine::Ref<engine::Transform> finalPosition;
    /// The goal's world position copied at spawn (ToolPickGoal::Point).
    engine::Vector3 finalPoint{0.0f};
    /// The goal point it was copied from (ToolPickGoal::Point), set at spawn.
    engine::Ref<engine::Transform> finalPointPlace;
    /// Set when the piece has settled on its goal.
    bool isPlaced = false;
    /// The rotation (Euler degrees) and world position when the piece starts.
    engine::Vector3 startEuler{0.0f};
    engine::Vector3 startPosition{0.0f};

    /// The copy's row.
    const ToolPickPieceOptions options;

    void OnPicked() override;
    /// Accepted when the release lies strictly within the radius of the reference point.
    void OnReleased() override;
    bool DropZone(engine::Vector3& centre, float& radius) const override;

    /// The point the release is measured against (the goal; a copy may name another).
    virtual engine::Vector3 ReferencePoint() const { return GoalPosition(); }
    /// Where an accepted piece flies.
    engine::Vector3 GoalPosition() const;
    /// The object a player sees as where the piece goes: the goal's (a copy whose release is
    /// measured against another object names that one); null when no object stands there.
    virtual engine::GameObject* Place() const;
    /// The piece's sorting order (its renderer's; a copy with a sorting group orders that).
    virtual void SetOrder(int order);

protected:
    explicit SpawnedPiece(const ToolPickPieceOptions& row) : options(row) {}
    void Start() override;

    /// The release too far away.
    virtual void Miss() = 0;
    /// The steps after the accepted piece reached its goal; they must end in Placed().
    virtual void Settle() = 0;
    /// The accept steps: not clickable, collider off, body gone, clip, the 0.3 s move, Settle().
    void Accept();
    /// The last settle step: isPlaced, then the manager's completion test (once).
    void Placed();
    /// The settle's last steps most copies share: a scale back to 1 in 0.3 s OutBounce, sorting
    /// order `order`, Placed().
    void BounceIntoPlace(int order);
    /// A swell to `scale` in 0.15 s, then BounceIntoPlace(order).
    void SwellIntoPlace(float scale, int order);
    engine::Transform* T() const { return transform(); }
};

/// Reads an enumeration value from a sprite's name: when `name` is a member of E, `out` takes it
/// and the object takes the member's name; otherwise both stay.
template <typename E>
void TakeTypeFromName(engine::GameObject* object, const std::string& name, E& out) {
    if (!object || !engine::TryParseEnum(name, out)) return;
    object->name = engine::EnumName(out);
}

}  // namespace Velmora::Trickset
