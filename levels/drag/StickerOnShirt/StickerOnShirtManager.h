#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "levels/drag/StickerOnShirt/Sticker.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"

namespace Velmora::Trickset::StickerOnShirt {

TRICKSET_ENUM(GameStage, PlaceSticker = 0, IronSticker = 1)

/// The two stages: every sticker onto the shirt, then every sticker ironed on.
class StickerOnShirtManager : public engine::Behaviour {
public:
    GameStage stage = GameStage::PlaceSticker;
    std::vector<engine::Ref<Sticker>> stickers;
    engine::Ref<engine::Transform> shirt;

    /// True when every sticker is on the shirt (true with none).
    bool IsAllStickerPlacedOnShirt() const;
    /// True when every sticker is pressed on (true with none).
    bool IsAllStickerPastedOnShirt() const;
    /// When every sticker is pressed on: input off, the interface hidden, the completion in 1 s; once.
    void GameComplete();
    /// Moves to the ironing stage once every sticker is on the shirt.
    void ChangeGameStage();

    static void Describe(engine::Schema<StickerOnShirtManager>& s);

private:
    bool completionRequested_ = false;
};

/// Picks a clickable tool under the pointer and carries it; the interface test gates the frame.
class StickerOnShirtDragManager : public ToolPickDrag<Tool> {
public:
    StickerOnShirtDragManager() : ToolPickDrag({.interfaceTest = true}) {}
    static void Describe(engine::Schema<StickerOnShirtDragManager>& s) {
        Fields<StickerOnShirtDragManager>("currentUtensil").Declare(s, "layerMask _dragOffset _currentUtensil");
    }

protected:
    bool CanPick(ToolPickPiece& piece) const override { return piece.isClickable; }
};

}  // namespace Velmora::Trickset::StickerOnShirt
