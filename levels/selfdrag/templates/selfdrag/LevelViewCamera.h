#pragma once
#include "engine/core/Behaviour.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset {

/// Sits on a level's own camera, which draws nothing itself (its Camera is left disabled): it
/// keeps that camera on the scene's main camera's pose and fitted size, so the level's pointer
/// conversions through it match the picture on phones and tablets alike.
class LevelViewCamera : public engine::Behaviour {
public:
    static void Describe(engine::Schema<LevelViewCamera>& s);

protected:
    void Awake() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Velmora::Trickset
