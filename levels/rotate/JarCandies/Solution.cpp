// Presses on the jar and drags left in strokes of 300 pixels, pressing again at the start of each,
// until the lid is free; the completion follows 2.5 s after it drops.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "levels/rotate/JarCandies/TextureOffsetController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/SeenCamera.h"

namespace levels::solutions {

// Returns false as soon as the setup, a pointer call or the stroke limit fails; otherwise the
// result is that of the final wait.
bool JarCandies(harness::Harness& h) {
    using Velmora::Trickset::JarCandies::TextureOffsetController;
    constexpr float kStroke = 300.0f;         // pixels leftward a drag
    constexpr int kFramesPerStroke = 20;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* lid = root ? root->GetComponent<TextureOffsetController>() : nullptr;
    engine::GameObject* jar = h.Find("Jar");
    const engine::Camera* camera = harness::SeenCamera();
    if (!lid || !jar || !camera) {
        engine::LogError("jar solution: no lid controller or jar on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const engine::Vector3 middle = jar->transform()->position();
    // Half a stroke right of the middle, so the drag is centred on the jar: with the middle at x =
    // 500 it runs from 650 to 350.
    const engine::Vector3 from = camera->WorldToScreenPoint(middle) + engine::Vector3(kStroke * 0.5f, 0.0f, 0.0f);
    for (int strokes = 0; !lid->hasReachedTarget; ++strokes) {
        // Progress carries over between strokes. At the default speed of 0.1 and 60 frames a
        // second a stroke gains 300 * 0.1 / 60 = 0.5, so an offset of 1.5 takes about three; the
        // cap only keeps a stuck lid from looping forever.
        if (strokes == 40) {
            engine::LogError("jar solution: 40 drags left did not free the lid (offset {})", lid->currentOffsetX);
            return false;
        }
        engine::Vector3 world = camera->ScreenToWorldPoint(from);
        world.z = middle.z;
        if (!h.touchDown(0, harness::Target::On(jar, world))) return false;
        // One frame per pointer change, so the press, each move and the release reach the
        // controller's Update separately.
        h.Step();
        for (int k = 1; k <= kFramesPerStroke && !lid->hasReachedTarget; ++k) {
            engine::Vector3 at = camera->ScreenToWorldPoint(
                from - engine::Vector3(kStroke * static_cast<float>(k) / kFramesPerStroke, 0.0f, 0.0f));
            at.z = middle.z;
            if (!h.touchMove(0, at)) return false;
            h.Step();
        }
        if (!h.touchUp(0)) return false;
        h.Step();
    }
    // Longer than the controller's 2.5 s delay, which leaves 1.5 s to spare.
    return watch.Await(4.0f);
}

}  // namespace levels::solutions
