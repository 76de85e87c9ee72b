#pragma once
#include "engine/core/Math.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::UtensilsArrangement {

/// Clip names of the level.
TRICKSET_ENUM(SFX, UtensilPick, UtensilPlace)

/// A utensil: straightens while held; dropped within 7.5 of its place it flies in, lifts a little
/// and settles with a bounce; dropped farther it stays and tips back to its spawn tilt.
class Utensil : public SpawnedPiece {
public:
    Utensil()
        : SpawnedPiece({.radius = 7.5f, .pickUpright = true, .pickOrder = 10, .pickClip = "UtensilPick",
                        .removeBody = true, .placeClip = "UtensilPlace", .logPlaced = true}) {}

    static void Describe(engine::Schema<Utensil>& s);

protected:
    void Miss() override;
    void Settle() override;
};

/// One utensil per sprite, spread from the template and tilted; polygon colliders traced from the
/// sprites.
class UtensilsArrangementManager : public ToolPickSpawn<Utensil> {
public:
    UtensilsArrangementManager()
        : ToolPickSpawn({.spreadX = 1.5f, .tilt = true, .collider = ToolPickCollider::Polygon}) {}
    /// The spawn (when the manager starts).
    void SpawnedUtensils() { Spawn(); }
    /// The all-placed test (its name is shared with the key-chain level).
    bool IsAllKeyChainsPlaced() const { return IsAllPlaced(); }

    static void Describe(engine::Schema<UtensilsArrangementManager>& s);
};

/// Picks the utensil under the pointer; the interface test gates the frame.
class UtensilDragManager : public ToolPickDrag<Utensil> {
public:
    UtensilDragManager() : ToolPickDrag({.interfaceTest = true}) {}
    static void Describe(engine::Schema<UtensilDragManager>& s) {
        Fields<UtensilDragManager>("currentUtensil").Declare(s, "layerMask _dragOffset _currentUtensil");
    }
};

}  // namespace Velmora::Trickset::UtensilsArrangement
