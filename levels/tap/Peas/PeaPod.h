#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "levels/tap/Peas/PeaItem.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Peas {

/// A pea pod: closed until its first press, then open for good, its peas shown.
class PeaPod : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> closedRenderer;
    engine::Ref<engine::SpriteRenderer> openRenderer;
    engine::Ref<engine::SpriteRenderer> insideRenderer;
    std::vector<engine::Ref<PeaItem>> peas;
    /// Seconds of the opening fade and punch.
    float openDuration = 0.25f;
    /// The opening punch is openScale - 1 on every axis.
    float openScale = 1.05f;
    engine::Ref<PeasLevelController> controller;
    bool isOpen = false;

    int PeaCount() const { return static_cast<int>(peas.size()); }
    void Initialize(PeasLevelController* owner);
    void Open();

    static void Describe(engine::Schema<PeaPod>& s);

protected:
    void Awake() override;

private:
    void SetOpenState(bool open, bool instant);
};

}  // namespace Velmora::Trickset::Peas
