/*
 * Handles what is particular to this level's scissors: telling cutting lines from the tool, and
 * the drop, which reparents the scissors, tweens them into place and starts the cut when the tween
 * ends.
 */
#include "levels/rub/HairCutting/ScissorDragManager.h"

#include "engine/platform/Haptics.h"
#include "framework/events/SessionState.h"

namespace Velmora::Trickset::HairCutting {

namespace {
constexpr float kSnapSeconds = 0.5f;
}  // namespace

void ScissorDragManager::Describe(engine::Schema<ScissorDragManager>& s) {
    AddSessionReset(&ScissorDragManager::ResetShared);
    DescribeDrag(s);
}

// Case-sensitive: "CutLine2" matches, "outline" does not.
bool ScissorDragManager::IsOther(const engine::GameObject* go) { return go->name.find("Line") != std::string::npos; }

void ScissorDragManager::PressOther(engine::GameObject* go) {
    selectedObject = go;
    if (counter >= 1) Scissors::PlayCuttingLoop("cutting");
}

void ScissorDragManager::PlaceItemOnRequiredPlace() {
    if (!isPlacable || !selectedObject || !activeRenderer) return;
    isDragging = false;
    engine::GameObject* go = selectedObject.get();
    engine::Transform* t = go->transform();
    // The tween below works in local space, so the new parent has to be set first.
    t->SetParent(activeRenderer->transform()->parent(), true);
    engine::Haptics::Play(engine::HapticType::Medium);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "drop1");
    DropCollider(go);
    engine::tweens::Kill(t);
    // The callback fires half a second later, when the manager may be gone, so it holds a Ref and
    // tests it.
    const engine::Ref<ScissorDragManager> self(this);
    engine::tweens::LocalMove(t, scissorMove->transform()->localPosition(), kSnapSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([self] {
            if (self) self->StartCut("cutting");
        });
}

}  // namespace Velmora::Trickset::HairCutting
