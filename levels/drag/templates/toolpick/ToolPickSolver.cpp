// The tool-pick family's solver: picks each loose piece where a player sees it on top (and the
// pick ray takes it), carries it onto the place the level names for it, where the player sees
// that place (a hidden, covered or off-screen place refuses the drop), and checks
// the family's goal: every piece accepted at once, all placed, the completion one second after
// the last settles.
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "levels/drag/templates/toolpick/ToolPickDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickSpawnManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/PlayerView.h"
#include "tools/harness/PickPoint.h"

namespace levels::families {

namespace {
constexpr float kDragSeconds = 0.35f;  // a quick, deliberate drag
constexpr int kSlackFrames = 2;
constexpr float kRestSpeed = 0.02f;  // world units per second: a body slower than this lies still
constexpr float kRestTurn = 0.5f;    // degrees per second
}  // namespace

bool ToolPick(harness::Harness& h) {
    using Velmora::Trickset::EventsManager;
    using Velmora::Trickset::SpawnedPiece;
    using Velmora::Trickset::ToolPickDragManager;
    using Velmora::Trickset::ToolPickSpawnManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    ToolPickSpawnManager* manager = root ? root->GetComponentInChildren<ToolPickSpawnManager>() : nullptr;
    ToolPickDragManager* dragger = root ? root->GetComponentInChildren<ToolPickDragManager>() : nullptr;
    if (!manager || !dragger) {
        engine::LogError("tool-pick solver: the level '{}' has no spawn-and-place or drag manager",
                         root ? root->name : "");
        return false;
    }
    const engine::Ref<ToolPickSpawnManager> alive(manager);
    const harness::CompletionWatch completion(h);
    if (manager->Pieces().empty()) {
        engine::LogError("tool-pick solver: the level spawned no pieces");
        return false;
    }

    const auto resting = [&] {
        for (SpawnedPiece* p : manager->Pieces())
            if (const auto* body = p->GetComponent<engine::Rigidbody2D>())
                if (glm::length(body->velocity()) > kRestSpeed || std::fabs(body->angularVelocity()) > kRestTurn)
                    return false;
        return true;
    };
    for (;;) {
        if (!h.WaitUntilIdle() || !alive) return false;
        h.AdvanceUntil(resting, 3.0f);
        const std::vector<SpawnedPiece*> loose = manager->LoosePieces();
        if (loose.empty()) break;
        // The top of the pile first: the piece spawned last.
        const std::optional<harness::PickPoint> pick =
            harness::FindPickPoint(std::vector<engine::Component*>(loose.rbegin(), loose.rend()), dragger->layerMask);
        if (!pick) {
            engine::LogError("tool-pick solver: none of the {} loose pieces can be picked where it is seen",
                             loose.size());
            return false;
        }
        auto* piece = static_cast<SpawnedPiece*>(pick->piece);
        engine::GameObject* place = piece->Place();
        if (!place) {
            engine::LogError("tool-pick solver: '{}' has no place to be dropped on", piece->gameObject()->name);
            return false;
        }
        const engine::Ref<SpawnedPiece> moved(piece);
        if (!harness::CarryOnto(h, *piece->gameObject(), *place, dragger->layerMask, kDragSeconds)) return false;
        if (moved && moved->isClickable && !moved->isPlaced) {
            engine::LogError("tool-pick solver: '{}' let go on its place '{}' was not accepted", moved->gameObject()->name,
                             harness::PlayerView::PathOf(*place));
            return false;
        }
        if (manager->LoosePieces().empty()) break;  // the last one: watch it settle from here
    }

    // The goal: the last piece settles, and the completion follows after the family's delay.
    if (!h.AdvanceUntil([&] { return !alive || manager->IsAllPlaced(); }, 5.0f) || !alive) {
        engine::LogError("tool-pick solver: not every piece settled on its goal");
        return false;
    }
    const int placedFrame = h.frame();
    const float expected = ToolPickSpawnManager::CompletionDelay();
    h.AdvanceUntil([&] { return completion.completed(); }, expected + 1.0f);
    if (!completion.completed()) {
        engine::LogError("tool-pick solver: no completion {:.2f} s after the last piece settled", expected);
        return false;
    }
    const float took = static_cast<float>(completion.frame() - placedFrame) * h.config().frameSeconds;
    if (std::fabs(took - expected) > kSlackFrames * h.config().frameSeconds) {
        engine::LogError("tool-pick solver: the completion came {:.3f} s after the last piece settled, not {:.3f} s",
                         took, expected);
        return false;
    }
    return true;
}

}  // namespace levels::families
