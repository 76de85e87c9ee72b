/*
 * Holds what the steps of the make-up level share: references to the tools, the heart shown
 * between steps, the water drops, the cucumber rules and the completion. Start() checks the
 * cucumbers, sets the frame rate and lends the level's camera to the canvas, and OnDestroy()
 * releases both. The tools call in as their steps end, usually by passing AnimateTheHeart() a
 * callback that prepares the next tool. Drops and cucumbers keep their own state flags, which the
 * query methods here read.
 */
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/Cotton.h"
#include "levels/rub/MakeUpRemoval/Cucumber.h"
#include "levels/rub/MakeUpRemoval/FaceMask.h"
#include "levels/rub/MakeUpRemoval/HandWash.h"
#include "levels/rub/MakeUpRemoval/PimpleCream.h"
#include "levels/rub/MakeUpRemoval/Towel.h"
#include "levels/rub/MakeUpRemoval/WaterShower.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/plain/EraseProgress.h"
#include "levels/rub/plain/ScratchCard.h"
#include "levels/rub/plain/ScratchCardManager.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
constexpr float kCompleteAfter = 0.5f;  // s, unscaled
}  // namespace

void MakeUpRemoverManager::Start() {
    // Usable means exactly two entries and neither of them null. Two entries with one null fail
    // and are logged as 1 usable of 2; three good ones fail as well. Callers rely on this to index
    // and dereference the list without further checks.
    cucumbersUsable_ = cucumbers.size() == static_cast<size_t>(kCucumberCount);
    for (const auto& c : cucumbers) cucumbersUsable_ = cucumbersUsable_ && c;
    if (!cucumbersUsable_)
        engine::LogError("{}: MakeUpRemoverManager.cucumbers needs exactly {} cucumbers, it has {} usable of {}; the eyes cannot be covered",
                         name(), kCucumberCount,
                         std::count_if(cucumbers.begin(), cucumbers.end(), [](const auto& c) { return bool(c); }),
                         cucumbers.size());
    frameRate_.Set(kTargetFrameRate);
    // The level draws through the gameplay camera unless its data names one of its own.
    if (!makeUpRemovalCamera) makeUpRemovalCamera = SelfDrag::MainCamera();
    // Comes after the fallback above, so the canvas is lent the camera that was finally chosen.
    uICanvas = canvasCamera_.Lend(makeUpRemovalCamera.get());
}

void MakeUpRemoverManager::OnDestroy() {
    frameRate_.Release();
    canvasCamera_.Release();
}

void MakeUpRemoverManager::AnimateTheHeart(std::function<void()> callback) {
    // A request made while a heart is running is lost, not queued. HandWash and PimpleCream mark
    // their step as ended before they call and do not ask again, so two steps must not overlap
    // here.
    if (animateOneTime) return;
    animateOneTime = true;
    engine::LogInfo("heart animation");
    engine::SpriteRenderer* heart = heartObject.get();
    if (!heart) {  // no heart to show: the step still hands over
        // Runs inside the call itself, with animateOneTime still set as in the animated case, so a
        // heart requested from the callback is dropped either way.
        if (callback) callback();
        animateOneTime = false;
        return;
    }
    engine::Transform* t = heart->transform();
    // Resets size and opacity first, because the same heart object is reused after other steps.
    t->SetLocalScale(engine::Vector3(1.0f));
    heart->color.a = 0.0f;
    SelfDrag::PlayClip(SelfDrag::Channel::gameplaySounds, "Aah!");
    // The parts add up to 0.3 + 0.1 + 4 x 0.2 + 0.3 = 1.5 s. Four yoyo loops go 1, 1.1, 1, 1.1, 1;
    // an odd number would leave the heart enlarged during the fade-out.
    engine::tweens::Sequence()
        .Append(engine::tweens::Fade(heart, 1.0f, 0.3f))
        .AppendInterval(0.1f)
        .Append(engine::tweens::Scale(t, 1.1f, 0.2f).SetEase(engine::Ease::InOutSine).SetLoops(4, engine::LoopType::Yoyo))
        .Append(engine::tweens::Fade(heart, 0.0f, 0.3f))
        .SetLink(gameObject())
        .OnComplete([this, t, callback = std::move(callback)] {
            t->SetLocalScale(engine::Vector3(1.0f));
            if (callback) callback();
            animateOneTime = false;
        });
}

// While one slice is held the other refuses presses, so only one can be dragged at a time.
void MakeUpRemoverManager::OnCucumberPicked(const Cucumber* picked) {
    for (auto& c : cucumbers)
        if (c) c->isClickable = c.get() == picked;
}

void MakeUpRemoverManager::OnCucumberReleased(const Cucumber* released, bool isPlaced) {
    for (auto& c : cucumbers)
        if (c) c->isClickable = !(isPlaced && c.get() == released);
}

bool MakeUpRemoverManager::CheckCucumberPlaced() const {
    // A null entry counts as not placed, while an empty list gives true.
    for (const auto& c : cucumbers)
        if (!c || !c->isPlaced) return false;
    return true;
}

void MakeUpRemoverManager::GameCompleted() {
    // The flag is set before the events go out, so a repeated call cannot schedule a second
    // completion.
    if (completed_) return;
    completed_ = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteAfter);
}

void MakeUpRemoverManager::ActiveWaterDrop() {
    for (auto& d : waterDropRemover) {
        if (!d) continue;
        // Uses the renderer named by the drop, else the one on its own object. With neither, the
        // drop still grows in but has no fade.
        engine::SpriteRenderer* r = d->_dropRenderer ? d->_dropRenderer.get() : d->GetComponent<engine::SpriteRenderer>();
        engine::Transform* t = d->transform();
        if (r) r->color.a = 0.0f;
        t->SetLocalScale(engine::Vector3(0.0f));
        if (auto* c = d->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
        // Set before the animation starts, so IsWaterDropRemoved() is false from this moment and
        // not only once the drops are visible.
        d->isActive = true;
        auto seq = engine::tweens::Sequence();
        if (r) seq.Insert(0.0f, engine::tweens::Fade(r, 1.0f, 0.3f).SetEase(engine::Ease::InOutSine));
        // Fade and growth both start at time 0 and overlap, so a drop is finished after 0.35 s,
        // not 0.65 s. OutBack carries the scale a little past 1 before it settles.
        seq.InsertCallback(0.0f, [t] { t->SetLocalScale(engine::Vector3(0.2f)); })
            .Insert(0.0f, engine::tweens::Scale(t, 1.0f, 0.35f).SetEase(engine::Ease::OutBack));
        seq.SetLink(d->gameObject());
    }
}

// Null entries are skipped, unlike in CheckCucumberPlaced(), so a gap in the list cannot block the
// towel step.
bool MakeUpRemoverManager::IsWaterDropRemoved() const {
    for (const auto& d : waterDropRemover)
        if (d && d->isActive) return false;
    return true;
}

void MakeUpRemoverManager::SpawnWaterDropParticle() {
    // The field is replaced by the copy below, so a further call copies that copy and takes its
    // position.
    engine::GameObject* particle = waterDropParticle.get();
    if (!particle) return;
    // Kept under the level object, so the copy leaves with the level.
    waterDropParticle = engine::Instantiate(particle, particle->transform()->position(), engine::Quaternion(1, 0, 0, 0),
                                            transform());
}

// Lists what the level data fills in. uICanvas and animateOneTime are left out because they are
// set while the level runs.
void MakeUpRemoverManager::Describe(engine::Schema<MakeUpRemoverManager>& s) {
    using C = MakeUpRemoverManager;
    s.Base<engine::Behaviour>();
    s.Field("makeUpRemovalCamera", &C::makeUpRemovalCamera);
    s.Field("makeUpCharacter", &C::makeUpCharacter);
    s.Field("cotton", &C::cotton);
    s.Field("handWash", &C::handWash);
    s.Field("towel", &C::towel);
    s.Field("waterShower", &C::waterShower);
    s.Field("pimpleCream", &C::pimpleCream);
    s.Field("faceMask", &C::faceMask);
    s.Field("cucumbers", &C::cucumbers);
    s.Field("waterDropParticle", &C::waterDropParticle);
    s.Field("waterDropRemover", &C::waterDropRemover);
    s.Field("scratchCardManager", &C::scratchCardManager);
    s.Field("scratchCard", &C::scratchCard);
    s.Field("eraseProgress", &C::eraseProgress);
    s.Field("faceBaseSprite", &C::faceBaseSprite);
    s.Field("heartObject", &C::heartObject);
    s.Method("SpawnWaterDropParticle", &C::SpawnWaterDropParticle);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
