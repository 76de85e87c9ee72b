#pragma once
// The tool-pick family's drag manager: picks the piece under the pointer with a 2D ray cast,
// carries it keeping the grab offset and hands it back to the piece at the release (see
// ToolPickPiece.h for how a copy is written).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/FieldList.h"
#include "levels/drag/templates/toolpick/ToolPickPiece.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace Velmora::Trickset {

/// A copy's row of the family table for its drag manager.
struct ToolPickDragOptions {
    /// EventsManager::IsPointerOverUI() also skips the frame.
    bool interfaceTest = false;
    /// A held piece is dropped once the primary button is no longer held, and when the
    /// application pauses or loses focus.
    bool dropWhenLetGo = false;
};

class ToolPickDragManager : public engine::Behaviour {
public:
    /// The layers whose colliders the pick ray can hit.
    engine::LayerMask layerMask;
    /// At the pick: (piece x - hit x, piece y - hit y, piece z).
    engine::Vector3 dragOffset{0.0f};
    /// The piece being held.
    engine::Ref<ToolPickPiece> held;

    /// The copy's row.
    const ToolPickDragOptions options;

    /// The three tests of a frame, in order: press -> TryPickTool, held -> DragTool, release -> DropTool.
    void HandleInput();
    /// The ray from the main camera through the pointer; a piece of the copy's type it hits first
    /// becomes the held piece.
    void TryPickTool();
    /// The held piece follows the pointer with the grab offset, through the copy's clamp.
    virtual void DragTool();
    /// OnReleased() on the held piece, which is let go.
    virtual void DropTool();

    /// The names a copy's field list may use: layerMask, _dragOffset and the held piece under
    /// the copy's own name.
    template <typename Copy>
    static engine::FieldTable<Copy> Fields(const char* heldName) {
        using M = ToolPickDragManager;
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>()
            .Field("layerMask", &M::layerMask)
            .Field("dragOffset", &M::dragOffset)
            .Field(heldName, &M::held);
        return t;
    }

protected:
    explicit ToolPickDragManager(const ToolPickDragOptions& row) : options(row) {}
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// The copy's piece on the object, or null.
    virtual ToolPickPiece* PieceOf(engine::GameObject* object) const = 0;
    /// The copy's extra pick condition.
    virtual bool CanPick(ToolPickPiece& /*piece*/) const { return true; }
    /// After OnPicked and the offset (the copy's own pick steps).
    virtual void Picked(ToolPickPiece& /*piece*/, engine::Collider2D* /*hit*/) {}
    /// The copy's clamp of a carried position.
    virtual engine::Vector3 Clamp(engine::Vector3 p) const { return p; }
    /// The pointer's world point through the main camera (z: the camera's plane at depth 0).
    static bool PointerWorld(engine::Vector2& out);
};

/// The drag manager over the copy's piece type.
template <typename Piece>
class ToolPickDrag : public ToolPickDragManager {
protected:
    explicit ToolPickDrag(const ToolPickDragOptions& row) : ToolPickDragManager(row) {}
    ToolPickPiece* PieceOf(engine::GameObject* object) const override {
        return object ? object->GetComponent<Piece>() : nullptr;
    }
};

}  // namespace Velmora::Trickset
