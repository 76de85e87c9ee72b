#pragma once
// A knife-throw level in the gameplay scene, with its trunk held still on demand and the point a
// player holds to throw.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "levels/throw/templates/knifethrow/KnifeThrowKit.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace throw_test {

class ThrowLevelTest : public level_test::GameplayLevelTest {
protected:
    void Start(const std::string& level) {
        Play(level);
        Bind();
    }
    /// Looks the level's parts up again (after a reload).
    void Bind() {
        process = h->levelObject()->GetComponent<Velmora::Trickset::ThrowProcess>();
        trunk = Obj("Trunk");
        ASSERT_NE(process, nullptr);
        ASSERT_NE(trunk, nullptr);
    }
    /// Stops the trunk's routine and drives it at `degreesPerSecond` from now on.
    void DriveTrunk(float degreesPerSecond) {
        trunk->GetComponent<Velmora::Trickset::ThrowTrunk>()->StopAllCoroutines();
        trunk->GetComponent<engine::WheelJoint2D>()->SetMotor({degreesPerSecond, 1000.0f});
        if (degreesPerSecond == 0.0f) trunk->GetComponent<engine::Rigidbody2D>()->SetAngularVelocity(0.0f);
    }
    /// Where a player holds to throw.
    engine::Vector3 Hold() const { return Pos("ThrowArea") + engine::Vector3(0.0f, -1.6f, 0.0f); }
    /// The projectile waiting to be thrown, or null.
    Velmora::Trickset::ThrowProjectile* Waiting() const {
        for (auto* p : h->levelObject()->GetComponentsInChildren<Velmora::Trickset::ThrowProjectile>())
            if (p->ready) return p;
        return nullptr;
    }
    /// Projectiles stuck in the trunk.
    std::vector<Velmora::Trickset::ThrowProjectile*> Stuck() const {
        return trunk->GetComponentsInChildren<Velmora::Trickset::ThrowProjectile>();
    }
    bool WaitReady() { return h->AdvanceUntil([this] { return Waiting() != nullptr; }, 2.0f); }
    /// Throws the waiting projectile and waits until it sticks or the attempt fails.
    bool ThrowOne() {
        if (!WaitReady()) return false;
        const int before = process->throwtrueknife;
        if (!h->tap(Hold())) return false;
        return h->AdvanceUntil([&] { return process->isGameOver || process->throwtrueknife > before; }, 2.0f);
    }
    int Logged(const std::string& line) const {
        return h->LogCount(line);
    }

    Velmora::Trickset::ThrowProcess* process = nullptr;
    engine::GameObject* trunk = nullptr;
};

}  // namespace throw_test
