#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine { template <typename T> class Schema; }

/// Blinking eyes: from its start, open for blinkInterval, closed for blinkDuration, in a loop
/// (scaled seconds) by swapping two objects. A disable ends the loop for good.
class OpenCloseEyes : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> openEyes;
    engine::Ref<engine::GameObject> closeEyes;
    /// Seconds the eyes stay open.
    float blinkInterval = 2.0f;
    /// Seconds the eyes stay closed.
    float blinkDuration = 0.15f;
    /// The loop goes on while true (checked before each open phase).
    bool isBlinking = false;

    /// The blink loop started when the object starts.
    engine::Routine BlinkLoop();

    static void Describe(engine::Schema<OpenCloseEyes>& s);

protected:
    void Start() override;
    void OnDisable() override;
};
