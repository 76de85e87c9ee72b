#pragma once

namespace engine {

/// Registers the audio layer: the components "AudioSource" (fields clip, loop, volume, mute,
/// pitch, playOnAwake; scene-callable Play, Stop, Pause, UnPause) and "AudioListener", and the
/// AudioClip loader of Resources (".wav", then ".ogg"). Without the data layer in the build only
/// the component names are registered. Call once at start-up; calling again is harmless.
void RegisterAudioTypes();

}  // namespace engine
