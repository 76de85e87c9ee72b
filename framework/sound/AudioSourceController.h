#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

/// Makes its object's own audio source obey the sound switch each time it is enabled: on gives
/// volume 1 and unmuted, off gives volume 0 and muted.
class AudioSourceController : public engine::Behaviour {
public:
    static void Describe(engine::Schema<AudioSourceController>& s);

protected:
    void OnEnable() override;
};
