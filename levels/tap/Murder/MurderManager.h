#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Murder {

/// The culprit level's object: its interface canvas draws through the gameplay camera.
class MurderManager : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;

    static void Describe(engine::Schema<MurderManager>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::Murder
