#pragma once
// The click-item family: several tappable items, each taken once by a tap on its collider; the
// level completes when every item is done. A tap on anything else, or on an item already taken
// (its collider is off), does nothing.
//
// A copy's controller derives from ClickItemController, keeps its list `items` of its own nested
// ClickItem records and answers the item questions below; the frame step, the tap test and the
// completion are the kit's:
//
//   class CornCloudsHandler : public ClickItemController {
//       std::vector<ClickItem> items;
//       int ItemCount() const override { return int(items.size()); }
//       ...
//   };
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace Velmora::Trickset {

class ClickItemController : public engine::Behaviour {
public:
    /// Layers of the tap test; empty for every layer but the ignore-ray-cast layer.
    engine::LayerMask tappableLayer;
    /// Seconds passed to the completion request.
    float completionFadeDelay = 0.5f;
    bool isLevelCompleted = false;

    /// GameManager::instance->mainCamera (null without a gameplay controller: taps are ignored).
    engine::Camera* stepCamera() const;

    // ---- the copy's items ----
    virtual int ItemCount() const = 0;
    /// The item's tap area (null when it has none).
    virtual engine::Collider2D* ItemCollider(int index) const = 0;
    /// Takes the tap; true when it was taken.
    virtual bool TryClickItem(int index) = 0;
    /// True once the item counts toward completion.
    virtual bool ItemDone(int index) const = 0;
    /// Taken, though its transition may still run.
    virtual bool ItemTaken(int index) const = 0;

    /// Completes when every item is done (once).
    void TryCompleteLevel();

protected:
    void Update() override;
    /// After a tap was taken: the copy's pulse and sound.
    virtual void OnItemTaken(int index) = 0;
    /// Just before input stops at completion.
    virtual void OnCompleting() {}

private:
    void CompleteLevel();
};

}  // namespace Velmora::Trickset
