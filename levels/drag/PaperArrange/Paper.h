#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/ui/Canvas.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::PaperArrange {

/// Clip names of the level.
TRICKSET_ENUM(SFX, PaperClick, PaperMove)

/// The papers, and their place in the stack (7 - type: the dinosaur drawing on top).
TRICKSET_ENUM(PaperType, Dino = 0, Kite = 1, ToDo = 2, Painting = 3, News = 4, Map = 5)

/// A paper: dropped within 1.5 of the middle it slides onto the stack in its type's order;
/// otherwise it flies back to its scatter spot.
class Paper : public SpawnedPiece {
public:
    Paper() : SpawnedPiece({.radius = 1.5f, .goal = ToolPickGoal::Origin, .pickOrder = 10, .pickClip = "PaperClick",
                            .placeClip = "PaperMove", .placeClipAfterMove = true}) {}
    /// Parsed from the sprite's name at spawn.
    PaperType paperType = PaperType::Dino;
    /// The order on the stack, from the type.
    int sortingOrder = 0;
    /// The scatter spot, set when the scatter move ends (the origin until then).
    engine::Vector3 initialPosition{0.0f};

    /// The stack's spot (the manager's `stack`).
    engine::GameObject* Place() const override;

    /// The flight back to the scatter spot, then `callback`.
    void MoveToInitialPosition(std::function<void()> callback);

    static void Describe(engine::Schema<Paper>& s);

protected:
    void Start() override;
    void Miss() override;
    void Settle() override;
};

/// One paper per sprite in a pile at the middle, flown out one after another to shuffled spots.
class PaperArrangeManager : public ToolPickSpawn<Paper> {
public:
    PaperArrangeManager()
        : ToolPickSpawn({.copy = ToolPickCopy::AtTemplatePosition, .collider = ToolPickCollider::Box, .goals = false}) {}
    /// The level's world-space canvas; its camera is set at start.
    engine::Ref<engine::Canvas> canvas;
    /// The scatter spots (at least one per paper).
    std::vector<engine::Ref<engine::Transform>> movePoints;
    /// What shows the stack's spot at the world origin, where every paper goes.
    engine::Ref<engine::Transform> stack;

    void SpawnPapers();
    /// Shuffles the spots and sends paper i to spot i, one every 0.1 s.
    engine::Routine MovePapersToRandomPoints();
    /// Moves `obj` to `target` over `duration` seconds; a paper's spot becomes `target`.
    engine::Routine MoveToPosition(engine::Ref<engine::GameObject> obj, engine::Vector3 target, float duration);
    bool IsAllPapersPlaced() const { return IsAllPlaced(); }

    static void Describe(engine::Schema<PaperArrangeManager>& s);

protected:
    void Start() override;
    void Prepare(SpawnedPiece& piece, int index) override;
};

/// Picks the paper under the pointer.
class PaperDragManager : public ToolPickDrag<Paper> {
public:
    PaperDragManager() : ToolPickDrag({}) {}
    static void Describe(engine::Schema<PaperDragManager>& s) {
        Fields<PaperDragManager>("currentPaper").Declare(s, "layerMask _dragOffset _currentPaper");
    }
};

}  // namespace Velmora::Trickset::PaperArrange
