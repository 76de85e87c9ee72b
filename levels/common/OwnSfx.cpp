/*
 * Loads gameplay clips by name and plays them on temporary child objects. GameplayClipCache hands
 * out shared clips, which a level can pass to PlayOnNewSource. The sound switch is checked when a
 * clip is played, not when it is loaded, so clips can be fetched while sound is off.
 */
#include "levels/common/OwnSfx.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/sound/LoadFromResources.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/SettingsState.h"

namespace Velmora::Trickset::Common {

namespace {

constexpr float kAfterClip = 0.1f;  // seconds the source outlives its clip

}  // namespace

// Normalising first lets "pop.mp3" and " pop " share the one entry "pop".
std::shared_ptr<engine::AudioClip> GameplayClipCache::Get(const std::string& name) {
    const std::string key = Velmora::Core::LoadFromResources::NormalizeAudioResourceName(name);
    if (key.empty()) return nullptr;
    if (auto found = clips_.find(key); found != clips_.end()) return found->second;
    std::shared_ptr<engine::AudioClip> clip =
        Velmora::Core::LoadFromResources{}.GetAudioClip(Velmora::Core::SoundManagerConst::gameplaySounds, key);
    // A null clip is stored too, so a name that failed costs one load attempt and not one per
    // request.
    clips_.emplace(key, clip);
    return clip;
}

engine::GameObject* PlayOnNewSource(engine::GameObject* parent, const std::string& objectName,
                                    const std::shared_ptr<engine::AudioClip>& clip) {
    if (!parent || !clip || !Velmora::Core::SettingsState::SoundState()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create(objectName, parent->transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    source->clip = clip;
    source->Play();
    // The delay counts from now, just after Play: the object of a 1.5 s clip is destroyed after
    // 1.6 s.
    engine::Destroy(go, clip->length() + kAfterClip);
    return go;
}

}  // namespace Velmora::Trickset::Common
