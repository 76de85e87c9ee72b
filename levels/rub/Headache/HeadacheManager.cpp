/*
 * At start, points the counter's canvas at the game manager's main camera; the mouth animator is
 * only stored here, for Arms to drive while the hands are dragged.
 */
#include "levels/rub/Headache/HeadacheManager.h"

#include "engine/data/Schema.h"
#include "engine/render/fx/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/gameplay/GameManager.h"

namespace Velmora::Trickset::Headache {

void HeadacheManager::Describe(engine::Schema<HeadacheManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("canvas", &HeadacheManager::canvas);
    s.Field("mouthAnimator", &HeadacheManager::mouthAnimator);
}

void HeadacheManager::Start() {
    GameManager* gm = GameManager::instance.get();
    // With the canvas, the manager or its camera missing, the canvas keeps the camera it has.
    if (canvas && gm && gm->mainCamera) canvas->worldCamera = gm->mainCamera;
}

}  // namespace Velmora::Trickset::Headache
