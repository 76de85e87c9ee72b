#pragma once

namespace Velmora::Core {

/// Registers the sound components (Velmora.Core.SoundManager, Velmora.Core.SoundManagerModel,
/// Velmora.Core.SoundPlayHelper, AudioSourceController), the AudioSources and SoundSFX enums and
/// the engine's audio types. Safe to call more than once.
void RegisterSoundTypes();

}  // namespace Velmora::Core
