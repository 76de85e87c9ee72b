/*
 * Creates characters from a template and moves them along x by tween, with an optional vertical
 * bob. WalkIn and WalkOut both pass their row values to Walk, which does the work. The object
 * keeps nothing but its row, so the caller holds the characters and uses the callbacks to order
 * spawn, arrival and departure.
 */
#include "levels/selfdrag/templates/selfdrag/WalkInQueue.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset {

engine::GameObject* WalkInQueue::Spawn(engine::Component* owner, const engine::GameObject* characterTemplate) const {
    if (!owner || !characterTemplate) return nullptr;
    const engine::Vector3 at = row_.fixedSpawn ? row_.spawnAt : characterTemplate->transform()->position();
    engine::GameObject* character = engine::Instantiate(characterTemplate, at, engine::Quaternion(1, 0, 0, 0), owner->transform());
    // Activated explicitly, so the template may itself be kept inactive.
    if (character) character->SetActive(true);
    return character;
}

engine::TweenHandle WalkInQueue::Walk(engine::Component* owner, engine::Transform* character, float to, float seconds,
                                      engine::Ease ease, std::function<void()> done) const {
    // The returned handle is empty and `done` is not called, so a caller waiting on it would not
    // advance.
    if (!character) return {};
    engine::TweenHandle walk = engine::tweens::MoveX(character, to, seconds).SetEase(ease);
    if (owner) walk.SetLink(owner->gameObject());
    engine::Ref<engine::Transform> who(character);
    // Taken once before the move starts, as the fixed centre of the bob; reading y during the walk
    // would add each swing to the last.
    const float startY = character->position().y;
    if (row_.bobHeight != 0.0f) {
        const float height = row_.bobHeight, rate = row_.bobRate;
        walk.OnUpdate([who, startY, height, rate] {
            if (engine::Transform* t = who.get()) {
                engine::Vector3 p = t->position();
                // A start y of 1 and a height of 0.5 keep y between 0.5 and 1.5. The phase comes
                // from game time, not from the start of the walk. Position is read afresh, so the
                // tween's x is preserved.
                p.y = startY + height * std::sin(rate * engine::Time::time());
                t->SetPosition(p);
            }
        });
    }
    const bool bob = row_.bobHeight != 0.0f;
    walk.OnComplete([who, startY, bob, done = std::move(done)] {
        if (bob)
            if (engine::Transform* t = who.get()) {
                engine::Vector3 p = t->position();
                // The sine can be at any phase when the move ends, so y is put back before `done`
                // runs and sees the resting position.
                p.y = startY;
                t->SetPosition(p);
            }
        if (done) done();
    });
    return walk;
}

engine::TweenHandle WalkInQueue::WalkIn(engine::Component* owner, engine::Transform* character,
                                        std::function<void()> arrived) const {
    return Walk(owner, character, row_.inX, row_.inSeconds, row_.inEase, std::move(arrived));
}

engine::TweenHandle WalkInQueue::WalkOut(engine::Component* owner, engine::Transform* character,
                                         std::function<void()> left) const {
    return Walk(owner, character, row_.outX, row_.outSeconds, row_.outEase, std::move(left));
}

}  // namespace Velmora::Trickset
