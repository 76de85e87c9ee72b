#pragma once
// What the tools of the make-up removal share: the stage's sounds and the call that sends a
// finished tool home.
#include <functional>
#include <string>

#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

class GenericMovement;

namespace Velmora::Trickset::MakeUpRemoval {

class Character;
class MakeUpRemoverManager;

using Channel = SelfDrag::Channel;

/// "Sounds/Gameplay/<clip>" on a channel, once or looping.
inline void Play(Channel channel, const std::string& clip, bool loop = false) { SelfDrag::PlayClip(channel, clip, loop); }
inline void Stop(Channel channel) { SelfDrag::StopChannel(channel); }
/// The channel is playing.
bool Playing(Channel channel);
/// The face of the stage (null without a stage or face).
Character* FaceOf(const MakeUpRemoverManager* manager);
/// Eyes shut (false) or open (true), when there is a face.
void SetEyes(const MakeUpRemoverManager* manager, bool open);

}  // namespace Velmora::Trickset::MakeUpRemoval
