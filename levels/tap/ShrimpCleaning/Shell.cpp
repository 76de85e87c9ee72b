/*
 * Turns a press on a shell piece into a shake of the shrimp, a burst, a sound, and then either a
 * nudge or a flight off. Presses count only once the piece has a link to its shrimp and that
 * shrimp is clickable. The end of the flight hides the piece and then reports to the shrimp, which
 * judges by the pieces' active flags whether any are left.
 */
#include "levels/tap/ShrimpCleaning/Shell.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/ShrimpCleaning/Shrimp.h"

namespace Velmora::Trickset::ShrimpCleaning {

namespace {
using engine::Ease;
using engine::Vector3;

constexpr int kHeadPresses = 2;
constexpr float kNudge = 0.2f;           // world units, against the piece's right
constexpr float kNudgeSeconds = 0.15f;
constexpr float kFlyMin = 8.0f;          // world units
constexpr float kFlyMax = 15.0f;
constexpr float kFlySeconds = 0.5f;
// A random vector no longer than this is not normalised, which avoids dividing by almost zero.
constexpr float kNoDirection = 0.00001f;
constexpr float kBurstLifetime = 1.5f;   // seconds a burst copy is kept

const char* ClipOf(ShellType type) {
    switch (type) {
        case ShellType::Head: return "Head";
        case ShellType::Body: return "Body";
        case ShellType::Tail: return "Tail";
    }
    return "";
}
}  // namespace

void Shell::Describe(engine::Schema<Shell>& s) {
    s.Base<engine::Behaviour>();
    s.Field("shellType", &Shell::shellType);
    s.Field("_clickCount", &Shell::_clickCount);
    s.Field("_parentShrimp", &Shell::_parentShrimp);
}

void Shell::Initialize(Shrimp* shrimp) { _parentShrimp = shrimp; }

void Shell::OnMouseDown() {
    Shrimp* shrimp = _parentShrimp.get();
    // A piece already flying off is peeled once: further presses on it do nothing.
    if (Common::InputHeld() || !shrimp || !shrimp->isClickable || leaving_) return;
    shrimp->Shake();
    if (engine::GameObject* burst = shrimp->particle.get()) {
        // Under the shrimp's parent (the level), so leaving the level takes it along.
        engine::GameObject* copy = engine::Instantiate(burst, transform()->position(),
                                                       engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                                       shrimp->transform()->parent());
        if (copy) {
            // Activated explicitly, so the copy shows even when the burst it was made from is
            // inactive.
            copy->SetActive(true);
            engine::Destroy(copy, kBurstLifetime);
        }
    }
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, ClipOf(shellType));
    // Only a head counts its presses: the first gives 1 < 2 and nudges, the second gives 2 < 2,
    // which is false, and falls through to the removal. Body and tail pieces skip the count
    // altogether.
    if (shellType == ShellType::Head && ++_clickCount < kHeadPresses) {
        // In the shrimp's own space: the shake it gets at the same moment must not carry the piece off.
        engine::Transform* t = transform();
        const Vector3 right = t->localRotation() * Vector3(1.0f, 0.0f, 0.0f);
        engine::tweens::LocalMove(t, t->localPosition() - right * kNudge, kNudgeSeconds)
            .SetEase(Ease::OutQuad)
            .SetLink(gameObject());
        return;
    }
    RemoveShell();
}

void Shell::RemoveShell() {
    // Set before the flight begins: OnMouseDown refuses presses by this flag, and the shrimp's
    // in-flight test reads it as well.
    leaving_ = true;
    Vector3 direction(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f);
    const float length = glm::length(direction);
    // With z at 0 the piece stays in its xy plane. A direction of (0.6, 0.8) and a distance of 10
    // move it by (6, 8); a draw too short to normalise makes the target its own position.
    direction = length > kNoDirection ? direction / length : Vector3(0.0f);
    const float distance = engine::Random::Range(kFlyMin, kFlyMax);
    const engine::Ref<Shell> self(this);
    engine::tweens::Move(transform(), transform()->position() + direction * distance, kFlySeconds)
        .SetEase(Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (!self) return;
            // Hidden before the report, because the shrimp looks at the active flag: in the
            // reverse order the last piece would still count as worn and the shrimp would not be
            // reported as peeled.
            self->gameObject()->SetActive(false);
            if (Shrimp* shrimp = self->_parentShrimp.get()) shrimp->OnShellRemoved(self.get());
        });
}

}  // namespace Velmora::Trickset::ShrimpCleaning
