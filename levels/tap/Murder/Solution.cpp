// Takes up the glass and carries its lens onto the culprit (the person tagged "CollisionObject")
// at a finger's pace; the completion comes 1.25 s after the lens first touches the culprit.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/Murder/MagnifyingGlass.h"
#include "levels/tap/Murder/MagnifyingGlassCollision.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/FingerPace.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Returns false as soon as a needed object, a touch call or the lens contact fails; past those,
// the result is that of the final wait.
bool Murder(harness::Harness& h) {
    using Velmora::Trickset::Murder::MagnifyingGlass;
    using Velmora::Trickset::Murder::MagnifyingGlassCollision;
    constexpr float kFingerStep = 0.3f;  // world units a frame, 18 per second
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* glass = root ? root->GetComponentInChildren<MagnifyingGlass>() : nullptr;
    auto* lens = root ? root->GetComponentInChildren<MagnifyingGlassCollision>() : nullptr;
    const engine::GameObject* culprit = nullptr;
    if (root)
        for (const engine::Collider2D* c : root->GetComponentsInChildren<engine::Collider2D>())
            if (c->gameObject()->tag == "CollisionObject") culprit = c->gameObject();
    if (!glass || !lens || !culprit) {
        engine::LogError("culprit solution: the level has no glass, lens or culprit");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, glass->gameObject())) return false;
    h.Step();
    // The frame stepped above lets MagnifyingGlass::Update store offset as glass minus pointer, so
    // glass minus offset gives the finger back: glass at x 2 and offset 0.5 put it at 1.5.
    engine::Vector3 finger = glass->transform()->position() - glass->offset;
    // Twenty seconds as a count of frames: about 1200 at 1/60 s each, which bounds the loop if the
    // lens never touches.
    const int frames = static_cast<int>(20.0f / h.config().frameSeconds);
    for (int i = 0; i < frames && !lens->hasTriggered; ++i) {
        // The gap is measured from the lens, not the glass. The glass keeps its distance to the
        // finger, so shifting the finger by the gap carries the lens over the culprit; a fresh
        // measure each frame takes up any shift from the glass turning.
        const engine::Vector3 lack = culprit->transform()->position() - lens->transform()->position();
        finger = harness::StepAtPace(finger, finger + lack, kFingerStep);
        if (!h.touchMove(0, finger)) return false;
        h.Step();
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (!lens->hasTriggered) {
        engine::LogError("culprit solution: the lens never reached the culprit");
        return false;
    }
    // Leaves room for the slide and the delay after it, 1.25 s together.
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
