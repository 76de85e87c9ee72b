#pragma once
// What every rub level's controller does the same way: the gameplay camera, the level input
// gate, gameplay clips, the small-device mask quality, and setting up a sprite scratch card.
#include <string>

#include "framework/sound/AudioSources.h"
#include "levels/rub/scratch/ScratchEnums.h"

class ScratchCard;
class ScratchCardManager;
namespace engine {
class AudioSource;
class Behaviour;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Velmora::Trickset::Rub {

/// The gameplay controller's camera, else the scene's main camera (null when neither).
engine::Camera* GameplayCamera();
/// Sets or clears the gameplay controller's swipe source (nothing without a controller).
void SetSwipeSource(bool on);
/// Plays a clip of "Sounds/Gameplay/" on a channel (nothing without the sound service).
void PlayClip(Velmora::Core::AudioSources channel, const std::string& clip, bool loop = false);
/// Stops a channel.
void StopChannel(Velmora::Core::AudioSources channel);
/// True while a channel plays.
bool ChannelPlaying(Velmora::Core::AudioSources channel);
/// Devices with less than 4097 MB get the Low mask quality, logged as "Scratch Card Quality is Low".
void LowerQualityOnSmallDevices(ScratchCard* card);
/// Points the manager at `surface` (a sprite card showing its sprite) in `mode` and activates
/// the manager's object. Without a manager, logs "ScratchCard is null" with the name of the first
/// manager below `controller` and returns false.
bool SetUpSpriteCard(engine::Behaviour& controller, ScratchCardManager* manager, engine::SpriteRenderer* surface,
                     Rubwick::Core::ScratchMode mode);
/// A level's own loop (obeying the sound switch): without a source or with the switch off,
/// nothing; otherwise it loops, resumes when `active`, else plays unless it plays; then `active`.
void StartLoop(engine::AudioSource* source, bool& active);
/// Pauses the loop if it plays; no longer `active`.
void PauseLoop(engine::AudioSource* source, bool& active);
/// Stops the loop; no longer `active`.
void StopLoop(engine::AudioSource* source, bool& active);
/// A progress meets a rubbed fraction in the card's mode: at least `fraction` in Erase mode, at
/// most 1 - fraction in Restore mode.
bool MeetsFraction(float progress, float fraction, Rubwick::Core::ScratchMode mode);

}  // namespace Velmora::Trickset::Rub
