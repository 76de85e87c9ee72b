#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ScratchCardManager;
namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

/// Prepares a paint-in surface from scene wiring: the sprite becomes a Restore-mode card that
/// starts full (nothing shows until rubbed) and its meter starts at 1.
class ScratchCardSetupHelper : public engine::Behaviour {
public:
    /// The manager to set up (its object is activated here).
    engine::Ref<ScratchCardManager> scratchCardManager;
    /// The surface sprite; enabled once the card is full.
    engine::Ref<engine::SpriteRenderer> scratchSprite;

    /// Sets the manager up for the sprite in Restore mode, activates it, and 0.1 s later
    /// (unscaled) fills the card and shows the sprite.
    void SetUpScratchCard();

    static void Describe(engine::Schema<ScratchCardSetupHelper>& s);
};
