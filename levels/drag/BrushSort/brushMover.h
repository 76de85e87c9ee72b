#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BrushSort {

class BrushSortManager;
class brushCollision;

/// A brush: an interface element with a 2D collider, dragged by the pointer in its canvas.
class brushMover : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    /// The brush's index (it belongs to holder BrushID).
    int BrushID = 0;
    engine::Ref<BrushSortManager> sortManager;
    /// The brush's slot height (anchored-position units).
    float yPosition = 0.0f;
    /// Touching a holder that accepted it.
    bool brushCollided = false;
    engine::Ref<engine::RectTransform> rectTransform;
    /// Anchored position minus the pointer's point at the press (canvas units).
    engine::Vector2 offset{0.0f};
    /// Sibling index at level start.
    int savedIndex = 0;
    /// Added to the holder's slot x (canvas units).
    float offsetValue = 0.0f;
    /// Local position at level start, in its home parent.
    engine::Vector3 initPosition{0.0f};
    /// World rotation angles at level start (degrees).
    engine::Vector3 initRotation{0.0f};
    bool isPlacedCorrectly = false;
    bool isClicked = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    /// A holder recorded this brush / forgot it.
    void Touching(brushCollision& holder);
    void Untouching(const brushCollision& holder);
    /// The holder this brush lies in by its own contacts (the latest it entered), or null.
    brushCollision* TouchedHolder() const;

    /// Slides the brush's anchored position to `slot` after a 0.01 s hold; `landed` runs at the end.
    void SlideTo(engine::Vector2 slot, std::function<void()> landed);
    /// The slide into a slot ended: under the placed parent.
    void Land();
    /// True while it lies in a slot (not held, not moving).
    bool Placed() const { return state_ == State::Placed; }
    /// True while it slides (home or into a slot).
    bool Moving() const { return state_ == State::Placing || state_ == State::Returning; }

    static void Describe(engine::Schema<brushMover>& s);

protected:
    void Start() override;

private:
    enum class State { Home, Dragged, Returning, Placing, Placed };
    /// Back home: its home parent and sibling place, rotation and position in the frames they
    /// were taken in, over 0.25 s.
    void SendHome();
    void StopSliding();

    State state_ = State::Home;
    engine::Ref<engine::Transform> homeParent_;
    std::vector<engine::Ref<brushCollision>> touching_;
    engine::TweenHandle slide_, turn_;
};

}  // namespace Velmora::Trickset::BrushSort
