/*
 * Runs the serves as a loop that passes from coroutine to tap to tween callbacks and back.
 * changeCurrentCandy calls in the next character, whose walk-in animation later sets
 * isAcceptingCandy. Update then turns a tap on the basket into FoodSupply, which draws the sweets
 * and sends them off with MoveFoodAlongPath. Each landing counts up servedPieces_, and the one
 * that reaches servePieces_ makes CheckAllCompleted send the character away and start
 * changeCurrentCandy again. Once candyCounter equals the number of characters, that coroutine
 * completes the level instead.
 */
#include "levels/tap/SootCandies/FoodSupplyHandler.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/SootCandies/CandyInfo.h"
#include "levels/tap/SootCandies/FoodInfo.h"

namespace Velmora::Trickset::SootCandies {

namespace {

using engine::Vector3;
using Pieces = std::vector<engine::Ref<FoodInfo>>;

constexpr int kKinds = 4;                 // candy ids 0..3 are served
constexpr float kSquash = 0.85f;          // scale
constexpr float kSquashSeconds = 0.15f;   // each way
constexpr float kArcLift = 2.0f;          // world units above the midpoint
constexpr float kFlightSeconds = 0.5f;
constexpr float kNextDelay = 0.2f;
constexpr float kCompleteDelay = 1.5f;

/// The kinds 0..3 of `pieces` with their pieces, in the order each kind first appears.
std::vector<std::pair<int, Pieces>> ByKind(const Pieces& pieces) {
    std::vector<std::pair<int, Pieces>> kinds;
    // Pieces with the ids 2, 0, 2, 5 give two entries: kind 2 with two pieces, then kind 0 with
    // one. The 5 and any missing piece are left out.
    for (const auto& p : pieces) {
        if (!p || p->candyID < 0 || p->candyID >= kKinds) continue;
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == p->candyID; });
        if (it == kinds.end()) kinds.push_back({p->candyID, {p}});
        else it->second.push_back(p);
    }
    return kinds;
}

std::string Ids(const Pieces& pieces) {
    std::string s;
    for (const auto& p : pieces) s += (s.empty() ? "" : ", ") + std::to_string(p->candyID);
    return s;
}

}  // namespace

void FoodSupplyHandler::Describe(engine::Schema<FoodSupplyHandler>& s) {
    using C = FoodSupplyHandler;
    s.Base<engine::Behaviour>();
    s.Field("allFoodInfos", &C::allFoodInfos);
    s.Field("allCandyInfos", &C::allCandyInfos);
    s.Field("foodBasket", &C::foodBasket);
    s.Field("currentCandy", &C::currentCandy);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("candyCounter", &C::candyCounter);
}

engine::Camera* FoodSupplyHandler::stepCamera() const { return Common::StepCamera(); }

void FoodSupplyHandler::Start() {
    // The check only logs, so the level starts even with data it complains about.
    CheckLevelData();
    StartCoroutine(changeCurrentCandy());
}

void FoodSupplyHandler::CheckLevelData() const {
    const auto kinds = ByKind(allFoodInfos);
    const size_t characters = allCandyInfos.size();
    // Each character takes two sweets of a kind, so three characters need six of every kind
    // present.
    for (const auto& [id, pieces] : kinds)
        if (pieces.size() < 2 * characters)
            engine::LogError("SootCandies: {}: allFoodInfos holds {} sweets of kind {}, fewer than two for each of "
                             "the {} characters",
                             gameObject()->name, pieces.size(), id, characters);
    // Sweet i of a hand flies to slot i of that hand, so each hand needs at least one slot per
    // kind.
    for (size_t i = 0; i < characters; ++i) {
        const CandyInfo* c = allCandyInfos[i].get();
        if (!c) {
            engine::LogError("SootCandies: {}: allCandyInfos[{}] is missing", gameObject()->name, i);
        } else if (c->leftHandFood.size() < kinds.size() || c->rightHandFood.size() < kinds.size()) {
            engine::LogError("SootCandies: {}: allCandyInfos[{}] has fewer hand slots than the {} kinds of sweets",
                             gameObject()->name, i, kinds.size());
        }
    }
}

void FoodSupplyHandler::Update() {
    // currentCandy is empty between two characters, and the flag stays false until the walk-in has
    // ended, so taps in those times do nothing.
    if (Common::InputHeld() || !currentCandy || !currentCandy->isAcceptingCandy) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
    if (!hit) return;
    engine::Transform* t = hit->transform();
    // Two yoyo loops shrink the tapped object to 0.85 and bring it back, 0.3 s in all.
    engine::tweens::Scale(t, kSquash, kSquashSeconds).SetEase(engine::Ease::OutQuad).SetLoops(2, engine::LoopType::Yoyo);
    // Cleared before the call, not after it: FoodSupply may refuse the serve, and DropServe then
    // sets the flag again so that the character can take another tap.
    currentCandy->isAcceptingCandy = false;
    FoodSupply();
}

void FoodSupplyHandler::FoodSupply() {
    CandyInfo* candy = currentCandy.get();
    if (!candy) return;
    // A grouped copy of the basket. The sweets can therefore be erased from allFoodInfos further
    // down while this list is still being walked.
    const auto kinds = ByKind(allFoodInfos);
    // Both checks run before any sweet is drawn, so a refused serve leaves the basket as it was.
    for (const auto& [id, pieces] : kinds)
        if (pieces.size() < 2) {
            engine::LogError("Not enough FoodInfo objects for each candyID to create two lists!");
            DropServe();
            return;
        }
    if (candy->leftHandFood.size() < kinds.size() || candy->rightHandFood.size() < kinds.size()) {
        engine::LogError("LeftHandFood or RightHandFood does not have enough transforms!");
        DropServe();
        return;
    }
    Pieces left;
    Pieces right;
    for (const auto& [id, pieces] : kinds) {
        // Drawing from a copy that shrinks keeps the second draw from picking the sweet the left
        // hand just got.
        Pieces copy = pieces;
        left.push_back(GetAndRemoveRandomItem(copy));
        right.push_back(GetAndRemoveRandomItem(copy));
        // The drawn sweets leave the basket for good, so the next character's serve cannot take
        // them out of these hands.
        std::erase(allFoodInfos, left.back());
        std::erase(allFoodInfos, right.back());
    }
    engine::LogInfo("FoodInfos1: {}", Ids(left));
    engine::LogInfo("FoodInfos2: {}", Ids(right));
    // Every sweet of a hand hangs from slot 0, whichever slot it flies to. This is done before the
    // flights start, since MoveFoodAlongPath reads the start positions.
    for (const auto& p : left)
        if (candy->leftHandFood[0]) p->transform()->SetParent(candy->leftHandFood[0].get(), true);
    for (const auto& p : right)
        if (candy->rightHandFood[0]) p->transform()->SetParent(candy->rightHandFood[0].get(), true);
    // The counters are reset before the flights start, because their callbacks count against them.
    // Four kinds give 4 + 4 = 8 landings to wait for.
    servedPieces_ = 0;
    servePieces_ = static_cast<int>(left.size() + right.size());
    serveEnded_ = false;
    // The hands differ only in easing; both flights take the same 0.5 s.
    MoveFoodAlongPath(left, candy->leftHandFood, engine::Ease::OutQuad);
    MoveFoodAlongPath(right, candy->rightHandFood, engine::Ease::InOutCubic);
    // A basket with no sweets left to serve ends the serve at once rather than never.
    if (servePieces_ == 0) CheckAllCompleted(0, 0);
}

void FoodSupplyHandler::DropServe() {
    if (currentCandy) currentCandy->isAcceptingCandy = true;
}

engine::Ref<FoodInfo> FoodSupplyHandler::GetAndRemoveRandomItem(Pieces& list) {
    if (list.empty()) return {};
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound, the size of the list.
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    engine::Ref<FoodInfo> item = list[i];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return item;
}

void FoodSupplyHandler::MoveFoodAlongPath(const Pieces& pieces, const std::vector<engine::Ref<engine::Transform>>& slots,
                                          engine::Ease ease) {
    // The callbacks hold a Ref rather than a bare this, so they can tell when the handler is gone.
    const engine::Ref<FoodSupplyHandler> self(this);
    for (size_t i = 0; i < pieces.size() && i < slots.size(); ++i) {
        FoodInfo* piece = pieces[i].get();
        if (!piece || !slots[i]) continue;
        const Vector3 p = piece->transform()->position();
        const Vector3 t = slots[i]->position();
        // The path bends through a point 2 units above the middle: from (0, 0) to (4, 2) it passes
        // (2, 3).
        const Vector3 mid = (p + t) * 0.5f + Vector3(0.0f, kArcLift, 0.0f);
        const int id = piece->candyID;
        engine::tweens::Path(piece->transform(), {p, mid, t}, kFlightSeconds,
                             engine::tweens::PathSettings{.type = engine::PathType::CatmullRom,
                                                          .mode = engine::PathMode::Full3D,
                                                          .resolution = 10})
            .SetEase(ease)
            .SetLink(gameObject())
            .OnComplete([self, id] {
                if (!self) return;
                engine::LogInfo("Food {} reached its target.", id);
                // Both hands share one counter, so it does not matter which hand's sweet lands
                // last.
                self->CheckAllCompleted(++self->servedPieces_, self->servePieces_);
            });
    }
}

void FoodSupplyHandler::CheckAllCompleted(int completedCount, int totalCount) {
    // Landings before the last one stop here. serveEnded_ lets a serve end only once; a second end
    // would start another changeCurrentCandy and skip a character.
    if (completedCount != totalCount || serveEnded_) return;
    serveEnded_ = true;
    engine::LogInfo("All items have reached their targets!");
    if (currentCandy && currentCandy->animator) currentCandy->animator->SetBool("end", true);
    StartCoroutine(changeCurrentCandy());
}

engine::Routine FoodSupplyHandler::changeCurrentCandy() {
    // Emptied before the wait, so Update ignores taps until the next character has been called in.
    currentCandy.reset();
    co_await engine::WaitForSeconds(kNextDelay);
    // candyCounter is both the index of the next character and the number already called in. With
    // three characters the calls at 0, 1 and 2 bring one in each, and the call at 3 goes on to the
    // completion.
    if (candyCounter != static_cast<int>(allCandyInfos.size())) {
        currentCandy = allCandyInfos[static_cast<size_t>(candyCounter)];
        if (currentCandy && currentCandy->animator) currentCandy->animator->SetBool("walk", true);
        ++candyCounter;
        co_return;
    }
    // The UI goes before the wait, so it is already disabled during the 1.5 s. The completion thus
    // comes 0.2 + 1.5 = 1.7 s after the last landing.
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
    engine::LogInfo("All Candies have been served");
}

void FoodSupplyHandler::getFoodInfos() {
    // Cleared before the basket is checked, so without a basket the list ends up empty.
    allFoodInfos.clear();
    if (!foodBasket) return;
    for (FoodInfo* f : foodBasket->GetComponentsInChildren<FoodInfo>(true)) allFoodInfos.emplace_back(f);
}

}  // namespace Velmora::Trickset::SootCandies
