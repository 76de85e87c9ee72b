#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Core {

/// On an object with its own audio source: the source does not play on creation; it plays when
/// this component is enabled while the sound switch is on; when this component is disabled the
/// source is destroyed, so the object sounds at most once.
class SoundPlayHelper : public engine::Behaviour {
public:
    static void Describe(engine::Schema<SoundPlayHelper>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::Core
