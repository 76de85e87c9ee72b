/*
 * Registers the two audio components, in one of two forms chosen at build time. With
 * TRICKSET_AUDIO_RESOURCES defined, each component gets a schema of fields and methods, and a clip
 * loader is added for two file extensions. Without it, NameComponent fills in only a factory, a
 * copy function and a name.
 */
#include "engine/audio/AudioTypes.h"

#include <typeinfo>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"

#ifdef TRICKSET_AUDIO_RESOURCES
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#endif

namespace engine {

#ifdef TRICKSET_AUDIO_RESOURCES
namespace {
void DescribeAudioSource(Schema<AudioSource>& s) {
    s.Base<Behaviour>();
    s.Field("clip", &AudioSource::clip);
    s.Field("loop", &AudioSource::loop);
    s.Field("volume", &AudioSource::volume);
    s.Field("mute", &AudioSource::mute);
    s.Field("pitch", &AudioSource::pitch);
    s.Field("playOnAwake", &AudioSource::playOnAwake);
    s.Method("Play", &AudioSource::Play);
    s.Method("Stop", &AudioSource::Stop);
    s.Method("Pause", &AudioSource::Pause);
    s.Method("UnPause", &AudioSource::UnPause);
}
void DescribeAudioListener(Schema<AudioListener>& s) { s.Base<Behaviour>(); }
}  // namespace

void RegisterAudioTypes() {
    RegisterComponent<AudioSource>("AudioSource", &DescribeAudioSource);
    RegisterComponent<AudioListener>("AudioListener", &DescribeAudioListener);
    Resources::RegisterLoader<AudioClip>(
        {".wav", ".ogg"}, [](const std::filesystem::path& file, std::string_view) { return AudioClip::Load(file); });
}
#else
namespace {
template <typename T>
void NameComponent(const char* name) {
    ComponentType& type = ComponentRegistry::Of(typeid(T));
    type.create = [] { return std::unique_ptr<Component>(new T()); };
    // Both arguments must really be a T, as the casts are unchecked. The copy goes through T's own
    // assignment, which for AudioSource takes the settings and leaves its playing voices alone.
    // The reference remap is ignored.
    type.copyFields = [](Component& dst, const Component& src, const RefRemap&) {
        static_cast<T&>(dst) = static_cast<const T&>(src);
    };
    ComponentRegistry::SetName(type, name);
}
}  // namespace

void RegisterAudioTypes() {
    NameComponent<AudioSource>("AudioSource");
    NameComponent<AudioListener>("AudioListener");
}
#endif

}  // namespace engine
