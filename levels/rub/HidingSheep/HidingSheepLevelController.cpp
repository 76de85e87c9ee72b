/*
 * Runs the shearing from the first grab to completion. Update moves the trimmer after the pointer
 * and tests the wool around it; every fall goes through DropWool, which counts it, refreshes the
 * fades and decides what follows. Reaching the threshold starts the automatic clear, which feeds
 * the remaining pieces back through DropWool until the last one triggers completion.
 * isAutoClearing and isComplete both shut out pointer handling, and NextStroke offers no plan once
 * either is set.
 */
#include "levels/rub/HidingSheep/HidingSheepLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/HidingSheep/WoolPiece.h"
#include "levels/rub/templates/singlecontroller/ControllerConventions.h"

namespace Velmora::Trickset::HidingSheep {

namespace {

namespace SC = SingleController;

constexpr float kGrabReach = 1.0f;        // world units from the trimmer a press takes it
constexpr float kReturnSeconds = 0.25f;   // the glide back to the rest point
constexpr float kRevealSeconds = 0.2f;    // each fade of the sheep and the sweat
constexpr float kSweatAfter = 0.7f;       // share of the wool off before the sweat shows
constexpr float kFallDrift = 0.5f;        // world units of sideways drift either way
constexpr float kFallSpin = 180.0f;       // degrees either way
constexpr int kFramesPerPiece = 6;        // the solver's sweep

// Depth is left out, so the trimmer and a piece at different z can still meet.
float Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void WoolPiece::Describe(engine::Schema<WoolPiece>& s) { s.Base<engine::Behaviour>(); }

void HidingSheepLevelController::Describe(engine::Schema<HidingSheepLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("trimmerRoot", &HidingSheepLevelController::trimmerRoot);
    s.Field("trimmerRestPoint", &HidingSheepLevelController::trimmerRestPoint);
    s.Field("trimmerFollowSmoothing", &HidingSheepLevelController::trimmerFollowSmoothing);
    s.Field("trimmerRadius", &HidingSheepLevelController::trimmerRadius);
    s.Field("woolPieces", &HidingSheepLevelController::woolPieces);
    s.Field("sheepRenderer", &HidingSheepLevelController::sheepRenderer);
    s.Field("sweatRenderer", &HidingSheepLevelController::sweatRenderer);
    s.Field("fallDuration", &HidingSheepLevelController::fallDuration);
    s.Field("fallDistance", &HidingSheepLevelController::fallDistance);
    s.Field("autoClearThreshold", &HidingSheepLevelController::autoClearThreshold);
    s.Field("autoClearStagger", &HidingSheepLevelController::autoClearStagger);
    s.Field("trimmerExitDuration", &HidingSheepLevelController::trimmerExitDuration);
    s.Field("trimmerExitOffsetX", &HidingSheepLevelController::trimmerExitOffsetX);
    s.Field("completeDelay", &HidingSheepLevelController::completeDelay);
    s.Field("trimSfxName", &HidingSheepLevelController::trimSfxName);
    s.Field("completeSfxName", &HidingSheepLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &HidingSheepLevelController::onLevelCompleteStarted);
    s.Field("isDragging", &HidingSheepLevelController::isDragging);
    s.Field("isAutoClearing", &HidingSheepLevelController::isAutoClearing);
    s.Field("isComplete", &HidingSheepLevelController::isComplete);
    s.Field("fallenCount", &HidingSheepLevelController::fallenCount);
}

void HidingSheepLevelController::Start() {
    cam = engine::Camera::main();
    // A missing piece could never fall, and the count of pieces would never be reached.
    const auto missing = std::remove_if(woolPieces.begin(), woolPieces.end(), [](const auto& p) { return !p; });
    // The missing entries are counted before the erase, while the leftover tail still exists.
    if (missing != woolPieces.end()) {
        engine::LogError("{}: HidingSheepLevelController.woolPieces has {} missing entries; they are left out",
                         gameObject()->name, std::distance(missing, woolPieces.end()));
        woolPieces.erase(missing, woolPieces.end());
    }
    if (sheepRenderer) sheepRenderer->SetAlpha(0.0f);
    if (sweatRenderer) sweatRenderer->SetAlpha(0.0f);
}

engine::Vector3 HidingSheepLevelController::GetMouseWorld() {
    if (!cam) cam = engine::Camera::main();
    const engine::Camera* c = cam.get();
    return SC::PlanePoint(c, engine::Input::PrimaryPointer().position, SC::PlaneDepth(c));
}

void HidingSheepLevelController::Update() {
    if (isComplete || isAutoClearing) return;
    if (SC::FrameGated()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    engine::Transform* trimmer = trimmerRoot.get();
    if (pointer.down) {
        if (SC::PressOverUI()) return;
        const engine::Vector3 p = GetMouseWorld();
        if (trimmer && Distance2D(p, trimmer->position()) <= kGrabReach) {
            isDragging = true;
            const engine::Vector3 t = trimmer->position();
            // Remembers where the trimmer was grabbed, so it doesn't jump to centre itself on the
            // finger. The press frame only stores this; movement starts with the next held frame.
            dragOffset = engine::Vector3(t.x - p.x, t.y - p.y, 0.0f);
        }
    } else if (pointer.held && isDragging) {
        if (!trimmer) return;
        const engine::Vector3 p = GetMouseWorld();
        const engine::Vector3 at = trimmer->position();
        const engine::Vector3 target(p.x + dragOffset.x, p.y + dragOffset.y, at.z);
        // Share of the remaining gap closed this frame. At the default rate of 25, a frame of 0.02
        // s closes half of it and one of 0.04 s or longer closes it all; without the upper clamp a
        // slow frame would overshoot the finger.
        const float k = std::clamp(engine::Time::deltaTime() * trimmerFollowSmoothing, 0.0f, 1.0f);
        trimmer->SetPosition(at + (target - at) * k);
        // Tested after the move and against the trimmer's own position, which may lag behind the
        // finger.
        CheckWoolHits();
    } else if (pointer.up && isDragging) {
        isDragging = false;
        if (trimmer && trimmerRestPoint)
            engine::tweens::Move(trimmer, trimmerRestPoint->position(), kReturnSeconds).SetEase(engine::Ease::OutQuad);
    }
}

void HidingSheepLevelController::CheckWoolHits() {
    engine::Transform* trimmer = trimmerRoot.get();
    if (!trimmer) return;
    for (const engine::Ref<WoolPiece>& piece : woolPieces) {
        // A drop in this loop can start the automatic clear, which handles all remaining pieces
        // before returning here, so the sweep has nothing left to do.
        if (isAutoClearing) return;
        if (!piece || piece->HasFallen()) continue;
        if (Distance2D(piece->transform()->position(), trimmer->position()) <= trimmerRadius)
            DropWool(piece.get(), true, 0.0f);
    }
}

void HidingSheepLevelController::DropWool(WoolPiece* piece, bool playSfx, float delay) {
    if (!piece || piece->HasFallen()) return;
    // Marked before anything else, so a piece still in the air or waiting out its delay is skipped
    // by later sweeps and can't be counted twice.
    piece->MarkFallen();
    if (playSfx) PlayGameplaySfx(trimSfxName);
    engine::Transform* t = piece->transform();
    const engine::Vector3 at = t->position();
    const float drift = engine::Random::Range(-kFallDrift, kFallDrift);
    engine::tweens::Move(t, {at.x + drift, at.y - fallDistance, at.z}, fallDuration)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(delay);
    engine::tweens::Rotate(t, {0.0f, 0.0f, engine::Random::Range(-kFallSpin, kFallSpin)}, fallDuration).SetDelay(delay);
    // Counts the piece when its fall is scheduled, not when it lands. During the automatic clear
    // the total is therefore reached within one call, while the tweens are still to play.
    ++fallenCount;
    RefreshReveal();
    // Checked before the threshold: the last piece also satisfies that one, and returning here
    // keeps a finished level from starting an automatic clear.
    if (fallenCount >= static_cast<int>(woolPieces.size())) {
        TriggerComplete();
        return;
    }
    if (!isAutoClearing && GetClearProgress() >= autoClearThreshold) StartAutoClear();
}

float HidingSheepLevelController::GetClearProgress() const {
    const size_t n = woolPieces.size();
    // With no pieces the division would be by zero, so fewer than two reads as fully cleared.
    return n < 2 ? 1.0f : static_cast<float>(fallenCount) / static_cast<float>(n);
}

void HidingSheepLevelController::RefreshReveal() {
    const float v = std::clamp(GetClearProgress(), 0.0f, 1.0f);
    if (sheepRenderer) engine::tweens::Fade(sheepRenderer.get(), v, kRevealSeconds);
    // The sweat starts from the current share, not from zero. With ten pieces the seventh fall
    // gives exactly 0.7 and shows nothing; the eighth fades it towards 0.8.
    if (v > kSweatAfter && sweatRenderer) engine::tweens::Fade(sweatRenderer.get(), v, kRevealSeconds);
}

void HidingSheepLevelController::StartAutoClear() {
    isDragging = false;
    // Must be set before the remaining wool drops: DropWool is past the threshold by then and
    // would otherwise call back into this method for each piece.
    isAutoClearing = true;
    MoveTrimmerOutOfScreen();
    DropRemainingWool();
}

void HidingSheepLevelController::MoveTrimmerOutOfScreen() {
    engine::Transform* trimmer = trimmerRoot.get();
    if (!trimmer) return;
    // Ends a glide to the rest point that may still be running, which would pull against the exit.
    engine::tweens::Kill(trimmer);
    const float x = trimmer->position().x;
    // Leaves on the side it is already on: with the default offset, from x = 1 it goes to 7, and
    // from x = -1 to -7.
    engine::tweens::MoveX(trimmer, x + (x >= 0.0f ? trimmerExitOffsetX : -trimmerExitOffsetX), trimmerExitDuration)
        .SetEase(engine::Ease::InQuad);
}

void HidingSheepLevelController::DropRemainingWool() {
    float delay = 0.0f;
    // A copy: the last fall completes the level, which may change what the list is read for.
    const std::vector<engine::Ref<WoolPiece>> pieces = woolPieces;
    for (const engine::Ref<WoolPiece>& piece : pieces) {
        if (!piece || piece->HasFallen()) continue;
        DropWool(piece.get(), false, delay);
        // Grows only for pieces actually dropped, so those already fallen leave no gaps. If eight
        // of ten are off, the last two start at 0 and 0.03 s by default.
        delay += autoClearStagger;
    }
}

void HidingSheepLevelController::TriggerComplete() {
    // isComplete is handed to the shared helper along with the sound, event and delay; this class
    // itself only reads the flag.
    SC::TriggerCompleteOnce(this, {isComplete, completeSfxName, onLevelCompleteStarted, completeDelay});
}

void HidingSheepLevelController::PlayGameplaySfx(const std::string& name) { SC::PlayControllerSfx(name); }

std::optional<SingleController::Stroke> HidingSheepLevelController::NextStroke() const {
    if (isComplete || isAutoClearing || !trimmerRoot) return std::nullopt;
    SingleController::Stroke s;
    s.kind = SingleController::Stroke::Kind::Sweep;
    s.framesPerTarget = kFramesPerPiece;
    // The trimmer comes first because the stroke has to grab it before passing over the wool; the
    // pieces follow in list order.
    s.targets.emplace_back(trimmerRoot->gameObject());
    for (const engine::Ref<WoolPiece>& piece : woolPieces)
        if (piece && !piece->HasFallen()) s.targets.emplace_back(piece->gameObject());
    // A single target is the trimmer alone, with no wool left to sweep.
    if (s.targets.size() < 2) return std::nullopt;
    return s;
}

}  // namespace Velmora::Trickset::HidingSheep
