/*
 * Makes the sound enums and components known to the engine under fixed string names, after the
 * engine's own audio types.
 */
#include "framework/sound/SoundTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "framework/sound/AudioSourceController.h"
#include "framework/sound/AudioSources.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerModel.h"
#include "framework/sound/SoundPlayHelper.h"

namespace Velmora::Core {

void RegisterSoundTypes() {
    engine::RegisterAudioTypes();
    // Names and members are paired by hand, so a member added to the enumeration needs its own
    // entry here to be found by name.
    engine::RegisterEnum<AudioSources>({{"bgMusic", AudioSources::bgMusic},
                                        {"gameplaySounds", AudioSources::gameplaySounds},
                                        {"gameplaySounds2", AudioSources::gameplaySounds2},
                                        {"vocalAppreicate", AudioSources::vocalAppreicate}});
    engine::RegisterEnum<SoundSFX>({{"none", SoundSFX::none},
                                    {"Tap", SoundSFX::Tap},
                                    {"stretchSlider", SoundSFX::stretchSlider},
                                    {"hintAppear", SoundSFX::hintAppear},
                                    {"snakeeat", SoundSFX::snakeeat},
                                    {"hintAlert", SoundSFX::hintAlert}});
    // These strings are independent of the C++ names; renaming a class does not change the name it
    // is registered under.
    engine::RegisterComponent<SoundManagerModel>("Velmora.Core.SoundManagerModel");
    engine::RegisterComponent<SoundManager>("Velmora.Core.SoundManager");
    engine::RegisterComponent<SoundPlayHelper>("Velmora.Core.SoundPlayHelper");
    // The leading :: selects the class in the global namespace, and its registered name
    // accordingly has no prefix.
    engine::RegisterComponent<::AudioSourceController>("AudioSourceController");
}

}  // namespace Velmora::Core
