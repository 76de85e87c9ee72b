#pragma once
// The canvas-drag family: pieces that are interface elements on a canvas of the level object. Each
// piece takes the pointer's press, drag and release itself (the event system hands them to the
// element pressed) and follows the pointer in its canvas's own units; 2D trigger contacts between
// pieces and their places decide where a released piece belongs; placed pieces tween into place,
// and at the win the canvas is switched to world-space rendering and the level completes.
//
// A copy's manager derives from CanvasDragLevel in the level's namespace, keeps its own fields and
// names, and answers the three questions below, which are all the family's solver
// (CanvasDragSolver.cpp), its thumb rule and its test need. Its pieces convert the pointer with
// CanvasDrag::PointInCanvas, through the camera the press saw the canvas with.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
struct PointerEventData;
}  // namespace engine

namespace Velmora::Trickset {

/// One drag that puts a piece still to go where it belongs: press on `piece`, release on `place`.
struct CanvasMove {
    engine::Ref<engine::GameObject> piece;
    engine::Ref<engine::GameObject> place;
};

class CanvasDragLevel : public engine::Behaviour {
public:
    /// The drags that put each piece not yet counted where it belongs (empty once all are).
    virtual std::vector<CanvasMove> RemainingMoves() const = 0;
    /// Seconds from the frame the last piece is counted to the completion request.
    virtual float CompletionSeconds() const = 0;
    /// True once the last piece is counted (the completion is on its way or done).
    virtual bool LevelWon() const = 0;
};

namespace CanvasDrag {

/// The pointer's point in `canvas`'s own rectangle (canvas units), seen through the camera the press
/// saw the canvas with (none on an overlay). False, leaving `point` as it was, without a canvas or
/// when the pointer's ray misses the canvas plane.
bool PointInCanvas(const engine::Canvas* canvas, const engine::PointerEventData& eventData, engine::Vector2& point);

}  // namespace CanvasDrag

}  // namespace Velmora::Trickset
