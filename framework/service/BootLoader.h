#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// The first scene's hand-over until the start screen exists: waits `delay` seconds (scaled, so
/// the service object's start-up steps have run) and opens `sceneName`; with a negative delay it
/// waits for Open() (a button). A fresh install has no current level yet; it gets level 1, as
/// accepting the privacy notice gives it later.
class BootLoader : public engine::Behaviour {
public:
    /// Scene opened after the delay.
    std::string sceneName = "GamePlayScene";
    /// Seconds before the scene opens; negative: only when Open() is called.
    float delay = 2.0f;

    /// Opens the scene now.
    void Open();

    static void Describe(engine::Schema<BootLoader>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset
