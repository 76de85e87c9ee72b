#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ShoesPolish {

/// A tool on the table: lifted and enlarged when picked, carried by the drag manager, and sent
/// back to where it lay by a short glide during which it cannot be taken.
class Tool : public engine::Behaviour {
public:
    /// The tool may be dragged (off while it returns).
    bool isClickable = true;
    float pickedScaleMultiplier = 1.1f;
    int pickedSortingOrder = 10;
    /// Seconds of the glide home.
    float returnMoveDuration = 0.25f;
    /// Seconds of the scale-up when picked.
    float scaleDuration = 0.15f;
    /// Its own sprite renderer, found at start.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Vector3 InitialPosition{0.0f};
    engine::Vector3 InitialScale{1.0f};
    /// 0 without a sprite renderer.
    int initialSortingOrder = 0;
    bool isReturning = false;
    /// The glide home is recorded as running (a pick clears the record, not the glide).
    bool returnRecorded = false;

    virtual void OnPicked();
    virtual void OnReleased() {}
    virtual void OnHold() {}
    /// Glides home in returnMoveDuration, then gives the picked look back and is clickable again.
    void MoveBackToInitialPosition();
    virtual void OnReturnedToInitialPosition() {}

    static void Describe(engine::Schema<Tool>& s);

protected:
    void Start() override;
    void Update() override;
    /// The rub clip once per tenth of the card rubbed (0.9, 0.8, … crossed downwards), when
    /// gameplaySounds is silent.
    static void PlayRubStep(float progress, float& previous, const std::string& clip);

private:
    void StepReturn();
    void FinishReturn();
    bool returning_ = false;
    float returnElapsed_ = 0.0f;
    engine::Vector3 returnStart_{0.0f};
};

}  // namespace Velmora::Trickset::ShoesPolish
