#pragma once
// The pull-to-pop family: a stretchable part of the scene is grabbed and pulled away from where
// it is anchored; up to a threshold it stretches with the pull and an early release resets it;
// past the threshold it pops, plays its pop sound and falls out of the picture. The level is won
// when every part has popped.
//
// A copy's pullable part derives from PullToPop and answers the three questions below, which is
// all the family's solver (PullToPopSolver.cpp) needs: where a player grabs it, which way and how
// far a pull must go to pop it, and whether it has popped. The rest (how the pull is measured,
// how the stretch shows, the fall, the completion) is the copy's own.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "framework/sound/AudioSources.h"

namespace engine { class GameObject; }

namespace Velmora::Trickset {

class PullToPop : public engine::Behaviour {
public:
    /// The object a player puts the finger on to grab the part.
    virtual engine::GameObject* GrabObject() { return gameObject(); }
    /// A world direction (unit) in which a pull stays in the picture.
    virtual engine::Vector2 PullDirection() const;
    /// World units of pull from the grab after which the part has surely popped.
    virtual float PopPull() const = 0;
    /// True once the part has popped (it cannot be pulled again).
    virtual bool HasPopped() const = 0;

    /// The pointer's world point through the scene's main camera, z = 0; false without a camera.
    static bool PointerWorld(engine::Vector3& out);
    /// Plays a clip from "Sounds/Gameplay/" on the channel, not looped.
    static void PlayClip(Velmora::Core::AudioSources channel, const std::string& clip);
    /// True while the channel plays.
    static bool ChannelPlaying(Velmora::Core::AudioSources channel);
    /// Stops the channel.
    static void StopChannel(Velmora::Core::AudioSources channel);
};

}  // namespace Velmora::Trickset
