#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

template <typename T> class Schema;

/// Marks the root of a dialog that holds the player while it shows (a consent form, a full-screen
/// ad): screens that wait for an idle player, such as an automatic entry, hold their timers while
/// any is enabled. The game's boot also holds presses on 2D colliders while one shows (see
/// ColliderPointer::SetPressGate). It changes nothing else about the dialog.
class ModalDialog : public Behaviour {
public:
    /// True while an enabled dialog of the current engine is active in its scene.
    static bool AnyShowing();

    /// No data fields beyond enabled.
    static void Describe(Schema<ModalDialog>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
