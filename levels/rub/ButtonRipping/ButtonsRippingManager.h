#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"

namespace engine {
class AudioSource;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::ButtonRipping {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, buttonripSnip = 1, buttonripCut = 2)

class RippingButton;
class ScissorsManager;

/// Counts the buttons still on; the last one off completes the level.
class ButtonsRippingManager : public engine::Behaviour {
public:
    /// Seconds from a button's count to its removal.
    static constexpr float kDestroyDelay = 2.0f;

    /// The rip sound, on the level object.
    engine::Ref<engine::AudioSource> _audioSource;
    /// The buttons still on.
    std::vector<engine::Ref<RippingButton>> _buttons;
    engine::Ref<ScissorsManager> scissorsManager;

    void OnButtonRipped(RippingButton* button);
    /// Plays the rip sound.
    void PlayRipping();

    bool isComplete() const { return isComplete_; }

    static void Describe(engine::Schema<ButtonsRippingManager>& s);

protected:
    void Start() override;

private:
    bool isComplete_ = false;
};

}  // namespace Velmora::Trickset::ButtonRipping
