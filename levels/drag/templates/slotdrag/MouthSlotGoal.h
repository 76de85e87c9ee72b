#pragma once
// The finished state of a mouth-slot copy, for its level's goal check (harness code, not the
// game's): the reward picture shows, the character wears every item (its last picture) with the
// mouth shut, the counter stays at the goal, and the completion event came once from the manager
// after one per item.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels {

template <typename Manager>
bool MouthSlotGoal(harness::Harness& h, const std::string& reward, const std::string& character,
                   const std::vector<std::string>& items) {
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<Manager>() : nullptr;
    if (!Expect(manager != nullptr, "the level root has its drag manager")) return false;
    const int n = static_cast<int>(items.size());
    engine::GameObject* shown = h.Find(reward);
    engine::GameObject* face = h.Find(character);
    engine::GameObject* mouth = h.Find("OpenMouth");
    auto* picture = face ? face->GetComponent<engine::SpriteRenderer>() : nullptr;
    const auto& sprites = manager->squirrelSprites;
    bool ok = Expect(shown && shown->activeSelf(), "'" + reward + "' shows");
    ok &= Expect(picture && static_cast<int>(sprites.size()) > n && picture->sprite.path() == sprites[n].path(),
                 "'" + character + "' shows its picture for every item on");
    ok &= Expect(mouth && !mouth->activeSelf(), "the mouth is shut");
    ok &= Expect(manager->counter == n, "the counter stays at the goal, never reset");
    ok &= Expect(h.raisedBy(manager, "onComplete") == 1, "the manager raised its completion event once");
    ok &= Expect(h.raised("onComplete") == n + 1, "one completion event per item, then the manager's");
    ok &= Expect(h.soundsPlayed("shoeDrop") == n && static_cast<int>(h.haptics().size()) == n,
                 "a clip and a pulse per landing");
    for (const std::string& item : items) {
        engine::GameObject* o = h.Find(item);
        auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        ok &= Expect(r && r->sortingLayerName == "Default", item + " is back on the Default layer");
    }
    return ok;
}

}  // namespace levels
