/*
 * Switches a pod between its closed and open pictures and shows its peas along with the open one.
 * Awake puts the pod in the closed state, the controller then hands itself down through
 * Initialize, and a press leads to Open, which takes effect once. Activating the peas is what lets
 * them begin their own wait for the press to end.
 */
#include "levels/tap/Peas/PeaPod.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/Peas/PeasLevelController.h"

namespace Velmora::Trickset::Peas {

namespace {

constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

void Show(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->gameObject()->SetActive(shown);
}

}  // namespace

void PeaPod::Describe(engine::Schema<PeaPod>& s) {
    s.Base<engine::Behaviour>();
    s.Field("closedRenderer", &PeaPod::closedRenderer);
    s.Field("openRenderer", &PeaPod::openRenderer);
    s.Field("insideRenderer", &PeaPod::insideRenderer);
    s.Field("peas", &PeaPod::peas);
    s.Field("openDuration", &PeaPod::openDuration);
    s.Field("openScale", &PeaPod::openScale);
    s.Field("controller", &PeaPod::controller);
    s.Field("isOpen", &PeaPod::isOpen);
}

void PeaPod::Awake() { SetOpenState(false, true); }

void PeaPod::Initialize(PeasLevelController* owner) {
    controller = owner;
    for (const engine::Ref<PeaItem>& pea : peas)
        if (pea) pea->Initialize(owner);
}

void PeaPod::SetOpenState(bool open, bool instant) {
    Show(closedRenderer, !open);
    Show(openRenderer, open);
    Show(insideRenderer, open);
    for (const engine::Ref<PeaItem>& pea : peas)
        if (pea) pea->gameObject()->SetActive(open);
    // The pictures have already switched by now; only the fade is optional. Closing, an instant
    // change or a pod without an open picture ends here.
    if (instant || !open || !openRenderer) return;
    // The fade runs to full alpha from the current colour, so the picture must start transparent
    // or there would be nothing to see.
    openRenderer->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::tweens::Fade(openRenderer.get(), 1.0f, openDuration);
}

void PeaPod::Open() {
    if (isOpen) return;
    isOpen = true;
    SetOpenState(true, false);
    engine::Transform* pod = transform();
    engine::tweens::Kill(pod);
    // The punch takes an offset, not a target scale: an openScale of 1.05 gives 0.05 on each axis,
    // and exactly 1 gives no punch.
    engine::tweens::PunchScale(pod, engine::Vector3(openScale - 1.0f), openDuration, kPunchVibrato, kPunchElasticity);
}

}  // namespace Velmora::Trickset::Peas
