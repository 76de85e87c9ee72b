/*
 * Scatters a pile of spawned papers over random spots and gives each paper its own answer to a hit
 * or a miss. SpawnPapers spawns them, then starts a coroutine that shuffles movePoints and
 * launches one flight after another. Each completed flight stores its spot in initialPosition, the
 * same field Miss later uses to send the paper back. The order in the stack comes from paperType,
 * which Prepare takes from the sprite's name and Paper::Start turns into sortingOrder.
 */
#include "levels/drag/PaperArrange/Paper.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::PaperArrange {

using engine::Vector3;

namespace {
constexpr float kSwellScale = 1.15f;
constexpr float kHomeSeconds = 0.25f;
constexpr int kHomeOrder = 8;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kScatterSeconds = 0.3f;
constexpr float kScatterGap = 0.1f;  // seconds between two papers flying out
constexpr int kTopOrder = 7;         // the stack order of type 0
}  // namespace

// Types 0 to 5 get orders 7 down to 2, so type 2 gets 5; any other value keeps the sortingOrder it
// already had.
void Paper::Start() {
    SpawnedPiece::Start();
    const int type = static_cast<int>(paperType);
    if (type >= 0 && type <= 5) sortingOrder = kTopOrder - type;
}

engine::GameObject* Paper::Place() const {
    const auto* papers = dynamic_cast<const PaperArrangeManager*>(manager.get());
    return papers && papers->stack ? papers->stack->gameObject() : nullptr;
}

void Paper::Settle() { SwellIntoPlace(kSwellScale, sortingOrder); }

// The paper may be destroyed during the 0.25 s flight, so the callback holds a Ref and checks it
// instead of capturing this. Order 8 lies above the orders 2 to 7 that Start assigns.
void Paper::Miss() {
    engine::Ref<Paper> self(this);
    MoveToInitialPosition([self] {
        if (!self) return;
        self->SetOrder(kHomeOrder);
        self->Scaling(1.0f, kShrinkSeconds);
    });
}

void Paper::MoveToInitialPosition(std::function<void()> callback) {
    engine::tweens::Move(T(), initialPosition, kHomeSeconds).SetEase(engine::Ease::Linear).OnComplete(std::move(callback));
}

void Paper::Describe(engine::Schema<Paper>& s) {
    using C = Paper;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("paperType", &C::paperType);
    s.Field("paperRenderer", &C::pieceRenderer);
    s.Field("sortingOrder", &C::sortingOrder);
    s.Field("isClickable", &C::isClickable);
    s.Field("initialPosition", &C::initialPosition);
    s.Field("isPlaced", &C::isPlaced);
}

void PaperArrangeManager::Start() {
    if (engine::Canvas* c = canvas.get()) c->worldCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    SpawnPapers();
}

void PaperArrangeManager::SpawnPapers() {
    Spawn();
    if (movePoints.size() < spawned.size())
        DataError("movePoints", fmt::format("{} scatter spots for {} papers; the rest stay in the pile",
                                            movePoints.size(), spawned.size()));
    StartCoroutine(MovePapersToRandomPoints());
}

void PaperArrangeManager::Prepare(SpawnedPiece& piece, int index) {
    auto& paper = static_cast<Paper&>(piece);
    if (const engine::Sprite* s = sprites[static_cast<size_t>(index)].get())
        TakeTypeFromName(paper.gameObject(), s->name, paper.paperType);
}

engine::Routine PaperArrangeManager::MovePapersToRandomPoints() {
    // Each point gets one random key before sorting, which keeps the comparison consistent; keys
    // 0.7, 0.1 and 0.4 for A, B and C give B, C, A.
    std::vector<std::pair<float, engine::Ref<engine::Transform>>> keyed;
    for (const auto& point : movePoints) keyed.emplace_back(engine::Random::value(), point);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const size_t count = std::min(spawned.size(), keyed.size());
    for (size_t i = 0; i < count; ++i) {
        if (spawned[i] && keyed[i].second)
            StartCoroutine(MoveToPosition(engine::Ref<engine::GameObject>(spawned[i]->gameObject()),
                                          keyed[i].second->position(), kScatterSeconds));
        // Flights overlap, since each lasts 0.3 s and the next starts after 0.1 s.
        co_await engine::WaitForSeconds(kScatterGap);
    }
}

// Parameters are taken by value so they live in the coroutine across its waits. The object is
// checked again after each wait, as it may be gone by then. A duration of 0 skips the loop and
// jumps to the target.
engine::Routine PaperArrangeManager::MoveToPosition(engine::Ref<engine::GameObject> obj, Vector3 target, float duration) {
    if (!obj) co_return;
    const Vector3 start = obj->transform()->position();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (!obj) co_return;
        obj->transform()->SetPosition(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (!obj) co_return;
    obj->transform()->SetPosition(target);
    // From here on a missed paper flies back to this spot, not to the pile.
    if (Paper* paper = obj->GetComponent<Paper>()) paper->initialPosition = target;
}

void PaperArrangeManager::Describe(engine::Schema<PaperArrangeManager>& s) {
    using C = PaperArrangeManager;
    s.Base<engine::Behaviour>();
    s.Field("canvas", &C::canvas);
    s.Field("paperTemplate", &C::pieceTemplate);
    s.Field("paperSprites", &C::sprites);
    s.Field("spawnedPapers", &C::spawned);
    s.Field("movePoints", &C::movePoints);
    s.Field("stack", &C::stack);
    s.Method("SpawnPapers", &C::SpawnPapers);
    s.Method("GameComplete", &C::GameComplete);
}

}  // namespace Velmora::Trickset::PaperArrange
