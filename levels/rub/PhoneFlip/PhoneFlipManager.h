#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class Canvas;
class GameObject;
class PageCurl;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PhoneFlip {

/// The phone level: a page curl holds the screen protector; the finger peels it by its corner,
/// three peel sounds take turns with the movement, and the protector off slides away and
/// completes the level.
class PhoneFlipManager : public engine::Behaviour, public MoveObject::MovePlan {
public:
    /// The page curl of the protector.
    engine::Ref<engine::PageCurl> book;
    /// The protector's picture that slides away at the end.
    engine::Ref<engine::GameObject> page1;
    /// The interface canvas holding the page curl.
    engine::Ref<engine::Canvas> stepCanvas;
    /// Layers the press sees (the protector's pull tab).
    engine::LayerMask componentsLayer;
    /// Pointer screen position of the previous held frame, pixels.
    engine::Vector3 lastMousePosition{0.0f};
    bool isDragging = false;
    /// Pixels of movement per frame that still count as resting.
    float stationaryThreshold = 0.07f;
    float stationaryTime = 0.0f;
    /// Seconds of rest before the peel sound stops.
    float stationaryDuration = 0.125f;
    /// The peel sound played next (0, 1 or 2), across the whole level.
    int soundIndex = 0;

    static void Describe(engine::Schema<PhoneFlipManager>& s);

    /// The protector is off (wired to the curl's turn event).
    void FlippedPhone();
    /// Plays the peel sound of `soundIndex` and moves on to the next.
    void PlayProtectorSound();

    // The family solver's plan: the protector pulled from its tab along its arrow.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return closing_; }

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();

    bool closing_ = false;
};

}  // namespace Velmora::Trickset::PhoneFlip
