/*
 * Runs a salon round in which one client at a time walks in under a steamer that the player drags
 * down. The manager spawns the client at the counter and makes the steamer clickable on arrival.
 * The steamer's Update follows the pointer down to its lower bound, then StartSteaming runs a
 * chain of delayed steps that swaps the hair, raises the steamer, walks the client out and asks
 * the manager for the next one. Both classes read and write clickable, pressed and
 * hasProcessedCharacter, which together allow one steaming per client.
 */
#include "levels/selfdrag/HairStyle/HairStyleManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::HairStyle {

using SelfDrag::Channel;

namespace {
constexpr float kSteamSeconds = 3.0f;  // unscaled
constexpr float kLeaveSeconds = 2.5f;  // unscaled, after the new hairstyle shows
constexpr float kRaisedY = 25.0f;      // salon frame
constexpr float kRestY = 15.0f;
}  // namespace

// ---- client ----

void HairStyleCharacter::ShowMouth(size_t index) {
    if (mouthRenderer && index < mouthSprites.size()) mouthRenderer->sprite = mouthSprites[index];
}

void HairStyleCharacter::ShowNewHair() {
    // With fewer than two renderers the old hair stays, as hiding it would leave nothing in its
    // place.
    if (hairRenderers.size() < 2) return;
    if (hairRenderers[1]) hairRenderers[1]->gameObject()->SetActive(true);
    if (hairRenderers[0]) hairRenderers[0]->gameObject()->SetActive(false);
}

void HairStyleCharacter::Describe(engine::Schema<HairStyleCharacter>& s) {
    s.Field("hairStyleManager", &HairStyleCharacter::hairStyleManager);
    s.Field("hairRenderers", &HairStyleCharacter::hairRenderers);
    s.Field("mouthRenderer", &HairStyleCharacter::mouthRenderer);
    s.Field("mouthSprites", &HairStyleCharacter::mouthSprites);
}

// ---- steamer ----

void StreamMechine::Update() {
    if (Common::InputHeld() || !pressed) return;
    engine::Transform* t = transform();
    engine::Transform* salon = t->parent();
    const engine::Vector3 world = PointerWorldPosition() + offset;
    // minY and maxY are heights in the parent's frame, so the pointer is converted before the
    // clamp. Without a parent, local and world heights are the same.
    const float pointerY = salon ? salon->InverseTransformPoint(world).y : world.y;
    const float y = std::clamp(pointerY, minY, maxY);
    engine::Vector3 p = t->localPosition();
    // The clamp returns minY itself for anything lower: with 12 and 15, a pointer at 11.4 gives 12
    // and locks, while 12.1 just moves the steamer.
    if (!hasProcessedCharacter && y <= minY) {
        t->SetLocalPosition({p.x, minY, p.z});
        // Ending the drag here makes later frames return at the top of Update, so the pointer
        // can't pull against the tween that raises the steamer.
        pressed = false;
        clickable = false;
        StartSteaming();
        return;
    }
    t->SetLocalPosition({p.x, y, p.z});
}

void StreamMechine::StartSteaming() {
    if (hasProcessedCharacter) return;
    // Stays set until the client has walked out, which keeps a second steaming from starting in
    // the meantime.
    hasProcessedCharacter = true;
    HairStyleManager* manager = hairStyleManager.get();
    HairStyleCharacter* client = manager ? manager->currentCharacter.get() : nullptr;
    SelfDrag::PlayClip(Channel::gameplaySounds, "HairStyle_Steam");
    if (client) client->ShowMouth(0);
    if (cloudParticle) cloudParticle->SetActive(true);
    if (!manager) return;
    // The delayed steps look these references up again when they run, because the objects may be
    // gone after the wait.
    engine::Ref<StreamMechine> self(this);
    engine::Ref<HairStyleManager> level(manager);
    engine::Ref<HairStyleCharacter> who(client);
    // Both steps are tied to the level object: leaving the level stops them.
    SelfDrag::After(manager, kSteamSeconds, [self, level, who] {
        StreamMechine* steamer = self.get();
        HairStyleManager* m = level.get();
        if (!steamer || !m) return;
        if (HairStyleCharacter* c = who.get()) {
            c->ShowNewHair();
            c->ShowMouth(1);
        }
        if (steamer->cloudParticle) steamer->cloudParticle->SetActive(false);
        // The target is a local position, so x and z go to 0 as well; a y of 25 lies above the
        // default drag range of 12 to 15.
        steamer->Own(engine::tweens::LocalMove(steamer->transform(), {0.0f, kRaisedY, 0.0f}, 1.0f))
            .SetEase(engine::Ease::OutBack);
        SelfDrag::PlayClip(Channel::gameplaySounds2, "HairStyle_RightPlaced");
        // This wait is nested in the first one, so the walk out begins 3.0 + 2.5 = 5.5 seconds
        // after the lock.
        SelfDrag::After(m, kLeaveSeconds, [self, level, who] {
            HairStyleManager* mm = level.get();
            HairStyleCharacter* c = who.get();
            if (!mm || !c) return;
            mm->queue_.WalkOut(mm, c->transform(), [self, level] {
                HairStyleManager* m3 = level.get();
                StreamMechine* s = self.get();
                if (!m3 || !s) return;
                // The new client needs 1 second to walk in and the steamer 0.5 seconds to come
                // down, so the steamer is at rest before the arrival makes it clickable.
                m3->LoadNextCharacter();
                s->Own(engine::tweens::LocalMove(s->transform(), {0.0f, kRestY, 0.0f}, 0.5f))
                    .SetEase(engine::Ease::OutBack);
                s->hasProcessedCharacter = false;
            });
        });
    });
}

void StreamMechine::Describe(engine::Schema<StreamMechine>& s) {
    Fields<StreamMechine>()
        .Field("hairStyleManager", &StreamMechine::hairStyleManager)
        .Field("minY", &StreamMechine::minY)
        .Field("maxY", &StreamMechine::maxY)
        .Field("cloudParticle", &StreamMechine::cloudParticle)
        .Field("hasProcessedCharacter", &StreamMechine::hasProcessedCharacter)
        .Declare(s, "hairStyleManager _offset _isPressed _mainCamera _startPosition cloudParticle isClickable "
                    "hasProcessedCharacter");
}

// ---- manager ----

void HairStyleManager::Start() {
    // Null-safe: the reward scene has no gameplay controller, and a test scene may have neither.
    uICanvas = lease_.Lend(hairStyleCamera.get());
    // Reported up front, because ShowMouth and ShowNewHair later skip missing entries silently.
    for (size_t i = 0; i < characters.size(); ++i) {
        const HairStyleCharacter* c = characters[i].get();
        if (!c || c->hairRenderers.size() < 2 || c->mouthSprites.size() < 2)
            engine::LogError("{}: HairStyleManager.characters[{}] is missing or lacks two hairRenderers and two "
                             "mouthSprites", gameObject()->name, i);
    }
    // A manager already set on the steamer is kept. Without one, StartSteaming would stop after
    // showing the steam.
    if (!streamMechine) engine::LogError("{}: HairStyleManager.streamMechine is missing", gameObject()->name);
    else if (!streamMechine->hairStyleManager) streamMechine->hairStyleManager = this;
    Initialization();
}

void HairStyleManager::Initialization() {
    for (const auto& c : characters)
        if (c) c->hairStyleManager = this;
    BringIn();
}

void HairStyleManager::BringIn() {
    // The counter is a described field and can start at a value outside the list; nobody is
    // brought in then.
    if (characterCounter < 0 || characterCounter >= static_cast<int>(characters.size())) return;
    HairStyleCharacter* next = characters[static_cast<size_t>(characterCounter)].get();
    engine::GameObject* spawned = next ? queue_.Spawn(this, next->gameObject()) : nullptr;
    currentCharacter = spawned ? spawned->GetComponent<HairStyleCharacter>() : nullptr;
    if (!currentCharacter) return;
    engine::Ref<HairStyleManager> self(this);
    // The steamer is released to the player when the walk in ends, so it can't be pulled down over
    // an empty place.
    queue_.WalkIn(this, currentCharacter->transform(), [self] {
        if (HairStyleManager* m = self.get())
            if (m->streamMechine) m->streamMechine->clickable = true;
    });
}

void HairStyleManager::LoadNextCharacter() {
    // Called after the client at the counter has left: with three clients, a call at counter 2
    // meets 2 >= 3 - 1 and wins. won_ keeps a repeated call from completing the level twice.
    if (characterCounter >= static_cast<int>(characters.size()) - 1) {
        if (won_) return;
        won_ = true;
        if (streamMechine) streamMechine->clickable = false;
        SelfDrag::Complete(this, kEndDelay);
        return;
    }
    ++characterCounter;
    BringIn();
}

std::optional<SelfDragMove> HairStyleManager::NextMove() {
    StreamMechine* steamer = streamMechine.get();
    if (won_ || !steamer || !steamer->clickable || steamer->hasProcessedCharacter || steamer->pressed)
        return std::nullopt;
    const engine::Vector3 at = steamer->transform()->position();
    // Aims 0.5 below the lock height so that the clamp surely reaches minY: with 12 and 15 the
    // pull is 3.5, from 15 down to 11.5.
    const float pull = steamer->maxY - steamer->minY + 0.5f;
    return SelfDragMove::DragTo(steamer->gameObject(), at - engine::Vector3(0.0f, pull, 0.0f), 0.4f);
}

void HairStyleManager::Describe(engine::Schema<HairStyleManager>& s) {
    s.Field("uICanvas", &HairStyleManager::uICanvas);
    s.Field("hairStyleCamera", &HairStyleManager::hairStyleCamera);
    s.Field("characters", &HairStyleManager::characters);
    s.Field("streamMechine", &HairStyleManager::streamMechine);
    s.Field("currentCharacter", &HairStyleManager::currentCharacter);
    s.Field("characterCounter", &HairStyleManager::characterCounter);
    s.Method("Initialization", &HairStyleManager::Initialization);
}

}  // namespace Velmora::Trickset::HairStyle
