/*
 * Turns a tap into a numbered request to the manager and performs the song if the manager agrees.
 * OnMouseDown closes the input and calls OnFrogClicked; for the right number the manager calls
 * back ShowHappySprite, which swaps the sprite, plays the clip and starts a timed revert. The
 * revert ends with OnSpriteRevertComplete, the signal the manager waits for before it opens the
 * input again.
 */
#include "levels/tap/FrogSinging/Frog.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/FrogSinging/FrogSingingManager.h"

namespace Velmora::Trickset::FrogSinging {

namespace {

using Velmora::Core::AudioSources;

// Seconds of the singing look when the channel holds no clip (the sound off, a missing clip).
constexpr float kSongWithoutClip = 0.5f;

const char* ClipName(FrogType type) {
    switch (type) {
        case FrogType::Yellow: return "Yellow";
        case FrogType::Pink: return "Pink";
        case FrogType::Green: break;
    }
    // Green shares this return with values outside the enum.
    return "Green";
}

float SongSeconds() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    const float length = sound ? sound->AudioClipLength(AudioSources::gameplaySounds) : 0.0f;
    return length > 0.0f ? length : kSongWithoutClip;
}

}  // namespace

void Frog::Describe(engine::Schema<Frog>& s) {
    s.Base<engine::Behaviour>();
    s.Field("frogType", &Frog::frogType);
    s.Field("frogNumber", &Frog::frogNumber);
    s.Field("frogSingingManager", &Frog::frogSingingManager);
    s.Field("frogRenderer", &Frog::frogRenderer);
    s.Field("frogSprites", &Frog::frogSprites);
    s.Field("OnSpriteRevertComplete", &Frog::OnSpriteRevertComplete);
}

void Frog::OnMouseDown() {
    if (Common::InputHeld() || !frogSingingManager) return;
    // The gate is closed before the manager is called because the manager reopens it: at once for
    // a wrong frog, after the song for a right one.
    GameBase::isInputDisabled = true;
    frogSingingManager->OnFrogClicked(frogNumber, this);
}

void Frog::ShowHappySprite() {
    if (frogSprites.size() < 2) return;
    if (frogRenderer) frogRenderer->sprite = frogSprites[1];
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, ClipName(frogType));
    // SongSeconds reads the clip on the gameplay channel, so it has to come after the clip has
    // been started.
    StartCoroutine(RevertSpriteAfterDelay(SongSeconds()));
}

engine::Routine Frog::RevertSpriteAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (frogRenderer) frogRenderer->sprite = frogSprites[0];
    // Listeners are told only once the normal look is back.
    OnSpriteRevertComplete.Invoke();
}

}  // namespace Velmora::Trickset::FrogSinging
