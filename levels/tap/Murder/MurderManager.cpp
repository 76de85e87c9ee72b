/*
 * At start, hands GameManager's main camera to the level's canvas; with no canvas or no
 * GameManager instance, the canvas keeps the camera it had.
 */
#include "levels/tap/Murder/MurderManager.h"

#include "engine/data/Schema.h"
#include "engine/ui/Canvas.h"
#include "framework/gameplay/GameManager.h"

namespace Velmora::Trickset::Murder {

void MurderManager::Describe(engine::Schema<MurderManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("canvas", &MurderManager::canvas);
}

void MurderManager::Start() {
    if (engine::Canvas* c = canvas.get())
        if (GameManager::instance) c->worldCamera = GameManager::instance->mainCamera;
}

}  // namespace Velmora::Trickset::Murder
