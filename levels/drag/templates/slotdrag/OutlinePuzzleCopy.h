#pragma once
// The outline-puzzle copies of slot drag (a held piece grows to 1.1 and may tilt, a miss stays
// where it fell, a landing glides the piece into its outline): the outline can fade under the
// landing piece, and a landed piece sinks one sorting step before its record's layer change.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset {

/// The row every outline-puzzle copy starts from: tilt with isRotateOnTouch, scale 1.1, the lift
/// to "Picked", the stay miss, endEase landings with the rigid body removed, the background grown
/// at the goal and the request after endDelay.
inline SlotDragOptions OutlinePuzzleRow() {
    return {.pickTurn = SlotPickTurn::WhenRotateOnTouch, .pickScale = 1.1f, .removeBody = true, .scaleBackground = true};
}

/// `Info` carries `disableNailObj` (fade the outline at the landing).
template <typename Info>
class OutlinePuzzleCopy : public SlotDragCopy<Info> {
protected:
    explicit OutlinePuzzleCopy(const SlotDragOptions& row) : SlotDragCopy<Info>(row) {}

    /// Whether this landing fades the outline (the record's disableNailObj).
    virtual bool FadesOutline(const Info& record) const { return record.disableNailObj; }

    /// The outline's picture fades to alpha 0 in 0.5 s when the record asks, then the landing.
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override {
        const Info* record = item->GetComponent<Info>();
        if (record && FadesOutline(*record))
            if (auto* outline = slot->GetComponent<engine::SpriteRenderer>()) engine::tweens::Fade(outline, 0.0f, 0.5f);
        SlotDragCopy<Info>::StartPlacementTweens(item, slot);
    }
    /// One sorting step lower, then the record's layer change.
    void Landed(engine::GameObject* item, engine::GameObject* /*slot*/) override {
        if (!item) return;
        if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder -= 1;
        if (Info* record = item->GetComponent<Info>()) record->ChangeLayer();
    }
};

/// The outline puzzles with a game type (PuzzleLevel, PlaceFrog): `Self` has a `gameType` whose
/// DrawingPuzzle member switches to the drawing clips, and `Info` a `puzzleDragManager` link that
/// each listed record gets when the level starts.
template <typename Info, typename Self>
class DrawingPuzzleCopy : public OutlinePuzzleCopy<Info> {
public:
    bool IsDrawingPuzzle() const {
        const Self& self = static_cast<const Self&>(*this);
        return self.gameType == decltype(self.gameType)::DrawingPuzzle;
    }
    /// The press of a loose piece of the drawing puzzle: "drawingclick" (heard whatever the gate).
    void PieceClicked() const {
        if (IsDrawingPuzzle()) Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "drawingclick");
    }

protected:
    explicit DrawingPuzzleCopy(const SlotDragOptions& row) : OutlinePuzzleCopy<Info>(row) {}

    void Start() override {
        OutlinePuzzleCopy<Info>::Start();
        for (const engine::Ref<Info>& info : this->nailInfos)
            if (info) info->puzzleDragManager = engine::Ref<Self>(static_cast<Self*>(this));
    }
    /// "drawingmove" for the drawing puzzle, else "shoeDrop".
    std::string PlacementClip(engine::GameObject* /*item*/) const override {
        return IsDrawingPuzzle() ? "drawingmove" : "shoeDrop";
    }
};

}  // namespace Velmora::Trickset
