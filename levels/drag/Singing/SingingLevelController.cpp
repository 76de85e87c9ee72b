/*
 * Moves a wand sideways after the held pointer and lets the animal nearest its tip sing, until
 * each one has sung long enough to earn its tick. On a held frame Update moves the wand first,
 * then ChooseSinger picks the singer from the new tip position and CountProgress credits it with
 * the frame's time. currentSingingIdx names the singer, with -1 for nobody, while candidateIdx and
 * candidateTime track a rival that has to stay nearer for a while before it takes over. Releasing
 * the pointer ends the song but keeps the seconds already sung. Once all the ticks are shown,
 * TriggerComplete puts the animals to rest and requests completion.
 */
#include "levels/drag/Singing/SingingLevelController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"

namespace Velmora::Trickset::Singing {

namespace {
// Switches the whole object that carries the picture, not just its renderer; a missing picture is
// skipped.
void Show(engine::SpriteRenderer* r, bool on) {
    if (r) r->gameObject()->SetActive(on);
}
// Searches depth first, each child before its own descendants and those before the next sibling.
// Any name containing "tick" in any case matches, so "GreenTick" does, but so does "Sticker": an
// earlier child with such a name would be taken instead.
engine::GameObject* FindTick(engine::Transform* root) {
    for (engine::Transform* child : root->children()) {
        std::string name = child->gameObject()->name;
        // The unsigned char parameter matters, as std::tolower is undefined for negative char
        // values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("tick") != std::string::npos) return child->gameObject();
        if (engine::GameObject* deeper = FindTick(child)) return deeper;
    }
    return nullptr;
}
// How the solver steers: the finger stays on an animal this long past the singing it needs (s).
constexpr float kSteerSlack = 1.0f;
}  // namespace

void SingingLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

// Also refuses -1, so callers can pass an index that means nobody without testing it first.
bool SingingLevelController::Present(int i) const {
    return i >= 0 && i < static_cast<int>(animals.size()) && animals[static_cast<size_t>(i)].root;
}

void SingingLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly);
    for (Animal& a : animals) {
        if (!a.root) continue;
        if (!a.tickObject) a.tickObject = FindTick(a.root.get());
        Show(a.idle.get(), true);
        Show(a.singing.get(), false);
        if (a.tickObject) a.tickObject->SetActive(false);
        a.tickShown = false;
        a.singingTime = 0.0f;
        // The rest height has to be read before any bob starts, because each stop puts the animal
        // back to it.
        a.baseY = a.root->localPosition().y;
    }
    if (wandRoot && cam) {
        const float depth = std::fabs(cam->transform()->position().z - wandRoot->position().z);
        // Only the x of the view's centre is used; the wand keeps its own height and depth.
        const engine::Vector3 centre = cam->ViewportToWorldPoint(engine::Vector3(0.5f, 0.5f, depth));
        wandRoot->SetPosition(engine::Vector3(centre.x, wandRoot->position().y, wandRoot->position().z));
    }
    if (wandRoot) {
        // FollowWand writes these two back on each move, which keeps the wand on a horizontal
        // line.
        wandFixedY = wandRoot->position().y;
        wandFixedZ = wandRoot->position().z;
    }
    SetStars(false);
    CheckData();
}

void SingingLevelController::CheckData() const {
    // Reported once at the start, because Update's tick check returns at an entry without a root
    // and so never reaches completion.
    for (size_t i = 0; i < animals.size(); ++i)
        if (!animals[i].root)
            engine::LogError("{}: SingingLevelController.animals[{}]: no root: the level cannot complete",
                             gameObject()->name, i);
}

void SingingLevelController::Update() {
    if (Controller::Gated(isComplete)) {
        StopSingingNow();
        SetStars(false);
        return;
    }
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.held) {
        // A pointer over the interface counts as a release: the song and stars stop and the wand
        // stays put.
        if (Controller::OverInterface()) {
            StopSingingNow();
            SetStars(false);
            return;
        }
        // Has to be set before a song can start, since StopSingingNow does nothing while it is
        // false.
        hasStartedInteraction = true;
        FollowWand();
        ChooseSinger();
    } else {
        StopSingingNow();
        SetStars(false);
    }
    // With an empty list the loop below would find nothing missing and complete the level at once.
    if (animals.empty()) return;
    for (const Animal& a : animals)
        if (!a.root || !a.tickShown) return;
    TriggerComplete();
}

void SingingLevelController::FollowWand() {
    if (!wandRoot || !cam) return;
    const float depth = std::fabs(cam->transform()->position().z - wandFixedZ);
    const engine::Vector3 p =
        cam->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    // The exponential makes the glide independent of the frame rate. With wandFollowLerp at 10,
    // one frame of 0.02 s covers about 18% of the gap, and two frames of 0.01 s cover about 9.5%
    // of what is left each time, again 18% together.
    const float t = std::clamp(1.0f - std::exp(-wandFollowLerp * engine::Time::deltaTime()), 0.0f, 1.0f);
    const float x = wandRoot->position().x;
    wandRoot->SetPosition(engine::Vector3(x + (p.x - x) * t, wandFixedY, wandFixedZ));
}

void SingingLevelController::ChooseSinger() {
    const float tipX = (wandTip ? wandTip.get() : wandRoot ? wandRoot.get() : transform())->position().x;
    int nearest = -1;
    float nearestDistance = 0.0f, currentDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(animals.size()); ++i) {
        if (!Present(i)) continue;
        const float d = std::fabs(tipX - animals[static_cast<size_t>(i)].AimX());
        // The strict comparison gives a tie to the animal that comes first in the list.
        if (nearest < 0 || d < nearestDistance) {
            nearest = i;
            nearestDistance = d;
        }
        if (i == currentSingingIdx) currentDistance = d;
    }
    if (nearest < 0) return;
    // The first singer after a pause starts without any wait. If the singer itself is nearest, a
    // rival's collected time is dropped.
    if (!Present(currentSingingIdx) || nearest == currentSingingIdx) {
        candidateIdx = -1;
        candidateTime = 0.0f;
        if (nearest != currentSingingIdx) SwitchSingingAnimal(nearest);
    } else if (nearestDistance + switchHysteresis < currentDistance) {
        // A new rival starts with this frame's time only. With a dwell of 0.1 s and frames of 0.04
        // s it reaches 0.04, 0.08 and 0.12, and takes over on the third frame.
        candidateTime = candidateIdx == nearest ? candidateTime + engine::Time::deltaTime() : engine::Time::deltaTime();
        candidateIdx = nearest;
        if (candidateTime >= switchDwellTime) {
            candidateIdx = -1;
            candidateTime = 0.0f;
            SwitchSingingAnimal(nearest);
        }
    } else {
        candidateIdx = -1;
        candidateTime = 0.0f;
    }
    // While a rival waits, the time still goes to the current singer. After a switch in this frame
    // it goes to the new one.
    CountProgress();
    SetStars(Present(currentSingingIdx));
}

void SingingLevelController::SwitchSingingAnimal(int index) {
    if (Present(currentSingingIdx)) {
        Animal& old = animals[static_cast<size_t>(currentSingingIdx)];
        old.isSinging = false;
        Show(old.idle.get(), true);
        Show(old.singing.get(), false);
        engine::tweens::Kill(old.root.get());
        engine::Vector3 p = old.root->localPosition();
        // The bob may be cut off at any height, so y is reset; otherwise the animal would stay
        // raised.
        p.y = old.baseY;
        old.root->SetLocalPosition(p);
    }
    // Stored before the test below, so that passing -1 leaves nobody singing.
    currentSingingIdx = index;
    if (!Present(index)) return;
    Animal& a = animals[static_cast<size_t>(index)];
    a.isSinging = true;
    Show(a.singing.get(), true);
    Show(a.idle.get(), false);
    PlaySingingLoopForAnimal(a);
    engine::tweens::Kill(a.root.get());
    // Swings between baseY and baseY + singBob without end, so whoever ends the singing must kill
    // it.
    engine::tweens::LocalMoveY(a.root.get(), a.baseY + singBob, singBobDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SingingLevelController::CountProgress() {
    if (!Present(currentSingingIdx)) return;
    Animal& a = animals[static_cast<size_t>(currentSingingIdx)];
    // An animal with its tick may go on singing, but gains no more time.
    if (a.tickShown) return;
    // The time adds up over separate visits: if 3 s are required and 1.2 s were sung earlier, 1.8
    // s more bring the tick.
    a.singingTime += engine::Time::deltaTime();
    if (a.singingTime < RequiredSingingSeconds()) return;
    a.tickShown = true;
    if (a.tickObject) a.tickObject->SetActive(true);
    a.singCount = RequiredSingCount();
}

void SingingLevelController::SetStars(bool on) {
    for (const auto& stars : wandStars) {
        if (!stars) continue;
        stars->emission.enabled = on;
        // ChooseSinger asks for the stars on each held frame, so a system that already plays is
        // not started again.
        if (on && !stars->isPlaying()) stars->Play(true);
    }
}

void SingingLevelController::StopSingingNow() {
    // Update calls this on every frame without a hold. The flag lets only the first call after a
    // hold through, so the sound channel is not stopped over and over.
    if (!hasStartedInteraction) return;
    hasStartedInteraction = false;
    candidateIdx = -1;
    candidateTime = 0.0f;
    SwitchSingingAnimal(-1);
    StopCurrentSingingLoop();
}

void SingingLevelController::StopCurrentSingingLoop() {
    Controller::StopGameplayChannel();
    // With the name forgotten, the next singer starts its song afresh even if it is the same one.
    currentLoopSfxName.clear();
}

void SingingLevelController::PlaySingingLoopForAnimal(const Animal& animal) {
    const std::string& song = animal.singingLoopSfxName;
    if (song.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // Two animals that share a song pass it on without a restart, provided the channel is still
    // playing.
    if (song == currentLoopSfxName && Controller::GameplayChannelPlaying()) return;
    currentLoopSfxName = song;
    Controller::PlayGameplayLoop(song);
}

void SingingLevelController::TriggerComplete() {
    if (isComplete) return;
    // Set first so that a second call returns at the guard and completion is requested once.
    isComplete = true;
    for (Animal& a : animals) {
        if (!a.root) continue;
        // The last singer is still bobbing at this point, and its endless tween would go on behind
        // the completion.
        engine::tweens::Kill(a.root.get());
        engine::Vector3 p = a.root->localPosition();
        p.y = a.baseY;
        a.root->SetLocalPosition(p);
        Show(a.idle.get(), true);
        Show(a.singing.get(), false);
    }
    SetStars(false);
    StopCurrentSingingLoop();
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay, false, completeSfxName);
}

void SingingLevelController::OnDestroy() {
    StopCurrentSingingLoop();
    // The bob tweens act on the animals' transforms and loop forever, so they are ended along with
    // the controller.
    for (Animal& a : animals)
        if (a.root) engine::tweens::Kill(a.root.get());
}

engine::GameObject* SingingLevelController::HeldPiece() const {
    return Present(currentSingingIdx) ? animals[static_cast<size_t>(currentSingingIdx)].root->gameObject() : nullptr;
}

int SingingLevelController::CountedPieces() const {
    int n = 0;
    for (const Animal& a : animals) n += a.tickShown ? 1 : 0;
    return n;
}

std::vector<ControllerMove> SingingLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    if (isComplete) return moves;
    for (const Animal& a : animals) {
        if (!a.root || a.tickShown) continue;
        const engine::Vector3 aim = (a.aimPoint ? a.aimPoint.get() : a.root.get())->position();
        // The hold is the time still missing plus the slack: with 3 s required and 1.2 s sung, 3 -
        // 1.2 + 1 = 2.8 s. The slack has to cover the wand's glide and the dwell before a switch,
        // when this animal is not yet credited.
        moves.push_back({engine::Ref<engine::GameObject>(a.root->gameObject()), {}, aim, false, true,
                         RequiredSingingSeconds() - a.singingTime + kSteerSlack});
    }
    return moves;
}

void SingingLevelController::Describe(engine::Schema<SingingLevelController>& s) {
    using C = SingingLevelController;
    // Run state such as currentSingingIdx and candidateTime is bound by name beside the settings,
    // so renaming a string affects whatever looks that field up.
    s.Base<engine::Behaviour>();
    s.Field("animals", &C::animals);
    s.Field("wandRoot", &C::wandRoot);
    s.Field("wandTip", &C::wandTip);
    s.Field("wandFollowLerp", &C::wandFollowLerp);
    s.Field("wandStars", &C::wandStars);
    s.Field("singsRequiredPerAnimal", &C::singsRequiredPerAnimal);
    s.Field("requiredSingingSeconds", &C::requiredSingingSeconds);
    s.Field("singBob", &C::singBob);
    s.Field("singBobDuration", &C::singBobDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("switchHysteresis", &C::switchHysteresis);
    s.Field("switchDwellTime", &C::switchDwellTime);
    s.Field("cam", &C::cam);
    s.Field("isComplete", &C::isComplete);
    s.Field("wandFixedY", &C::wandFixedY);
    s.Field("wandFixedZ", &C::wandFixedZ);
    s.Field("currentSingingIdx", &C::currentSingingIdx);
    s.Field("candidateIdx", &C::candidateIdx);
    s.Field("candidateTime", &C::candidateTime);
    s.Field("currentLoopSfxName", &C::currentLoopSfxName);
    s.Field("hasStartedInteraction", &C::hasStartedInteraction);
}

}  // namespace Velmora::Trickset::Singing
