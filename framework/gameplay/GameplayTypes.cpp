/*
 * Ties both gameplay components to the names data knows them by; a renamed class must keep its
 * string here.
 */
#include "framework/gameplay/GameplayTypes.h"

#include "engine/data/Schema.h"
#include "framework/gameplay/GameManager.h"
#include "framework/gameplay/UIManager.h"

namespace Velmora::Trickset {

void RegisterGameplayTypes() {
    engine::RegisterComponent<GameManager>("Velmora.Trickset.GameManager");
    engine::RegisterComponent<UIManager>("Velmora.Trickset.UIManager");
}

}  // namespace Velmora::Trickset
