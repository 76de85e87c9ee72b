// Grabs the knife and strokes it down along the meat's edge, finger held, lifting it back slowly
// between strokes, until a cut after the fiftieth landed piece completes the level (1.3 s later).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/rub/ShawarmaMaking/KnifeController.h"
#include "levels/rub/ShawarmaMaking/ShawarmaManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ShawarmaMaking(harness::Harness& h) {
    using namespace Velmora::Trickset::ShawarmaMaking;
    constexpr float kEdgeX = 0.3f;             // world x of the knife on the meat's right edge
    constexpr float kTop = 3.0f, kBottom = -1.6f;  // world y of the knife along a stroke
    constexpr int kDownFrames = 30, kUpFrames = 15;
    constexpr int kMostStrokes = 20;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<ShawarmaManager>() : nullptr;
    KnifeController* knife = root ? root->GetComponentInChildren<KnifeController>() : nullptr;
    if (!manager || !knife) {
        engine::LogError("shawarma solution: no knife or manager on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, harness::Target(knife->gameObject()))) return false;
    h.Step();
    // The knife keeps its grip: it goes where the finger goes, shifted by the press offset.
    const auto fingerFor = [&](float y) { return engine::Vector3(kEdgeX, y, 0.0f) - knife->_offset; };
    const auto moveTo = [&](engine::Vector3 from, engine::Vector3 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            if (!h.touchMove(0, harness::Target(from + (to - from) * (static_cast<float>(i) / frames)))) return false;
            h.Step();
        }
        return true;
    };
    const engine::Vector3 grip = knife->transform()->position() - knife->_offset;
    if (!moveTo(grip, fingerFor(kTop), kUpFrames)) return false;
    for (int stroke = 0; stroke < kMostStrokes && !Velmora::Trickset::GameBase::isInputDisabled; ++stroke) {
        if (!moveTo(fingerFor(kTop), fingerFor(kBottom), kDownFrames)) return false;
        if (!moveTo(fingerFor(kBottom), fingerFor(kTop), kUpFrames)) return false;
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    if (!Velmora::Trickset::GameBase::isInputDisabled) {
        engine::LogError("shawarma solution: {} strokes landed {} pieces", kMostStrokes, manager->spawnPiecesCount);
        return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
