#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/StickerOnShirt/Tool.h"

namespace Velmora::Trickset::StickerOnShirt {

class StickerOnShirtManager;

/// An iron-on sticker: first dropped onto the shirt (it slides to its own spot), then pressed by
/// the iron, which turns it into its pressed-on picture one second after the first touch.
class Sticker : public Tool, public engine::IPhysicsCallbacks {
public:
    engine::Ref<StickerOnShirtManager> manager;
    /// The sticker's spot on the shirt.
    engine::Ref<engine::Transform> stickerPlaceOnShirt;
    /// The pressed-on picture.
    engine::AssetRef<engine::Sprite> pasteStickerOnShirt;
    bool isPlacedOnShirt = false;
    bool isStickerPasted = false;

    void OnPicked() override;
    /// On the shirt (within 2 of it, first stage): slides to its spot and settles; else home.
    void OnReleased() override;
    bool DropZone(engine::Vector3& centre, float& radius) const override;
    /// The iron presses the sticker: steam, the press sound while its channel is idle, and the
    /// paste one second after the first touch (one pending paste at a time).
    void OnTriggerStay2D(engine::Collider2D* other) override;

    static void Describe(engine::Schema<Sticker>& s);

private:
    void Paste(engine::Ref<Iron> iron);
    engine::TweenHandle pendingPaste_;
};

}  // namespace Velmora::Trickset::StickerOnShirt
