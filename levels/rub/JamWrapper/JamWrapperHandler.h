#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class Canvas;
class PageCurl;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::JamWrapper {

TRICKSET_ENUM(SFX, None = 0, protectorOff = 1)

/// The jam and juice level: two page curls hold a protective film each; the finger peels a film
/// by its corner, the peel sound follows the finger, a film once off flies up, and two films off
/// complete the level.
class JamWrapperHandler : public engine::Behaviour, public MoveObject::MovePlan {
public:
    /// The interface canvas holding the two page curls.
    engine::Ref<engine::Canvas> stepCanvas;
    /// Films peeled.
    int counter = 0;
    /// Layers the press sees (the films' pull tabs).
    engine::LayerMask componentsLayer;
    engine::Ref<engine::PageCurl> BookJam;
    engine::Ref<engine::PageCurl> BookJuice;
    /// Pointer screen position of the previous held frame, pixels.
    engine::Vector3 lastMousePosition{0.0f};
    bool isDragging = false;
    /// Pixels of movement per frame that still count as resting.
    float stationaryThreshold = 0.07f;
    float stationaryTime = 0.0f;
    /// Seconds of rest before the peel sound stops.
    float stationaryDuration = 0.1f;

    static void Describe(engine::Schema<JamWrapperHandler>& s);

    /// A film is off (wired to each curl's turn event, with that curl as the argument).
    void pageFlipped(engine::PageCurl* book);

    // The family solver's plan: each film still on, pulled from its tab along its arrow.
    std::optional<MoveObject::Move> NextMove() const override;
    bool Completed() const override { return closing_; }

protected:
    void Start() override;
    void Update() override;

private:
    void MoveObject();
    void HoldBooks(bool gated);

    bool closing_ = false;
};

}  // namespace Velmora::Trickset::JamWrapper
