#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::HairBridge {

/// The squirrel that hops across the finished bridge in `jumpCount` even hops, then raises
/// onJumpSequenceComplete.
class SquirrelJumpHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> squirrelTransform;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> finalPoint;
    /// Shown from the first hop on (the leaping squirrel).
    engine::Ref<engine::GameObject> objectToEnableDuringJump;
    /// The resting squirrel's picture, hidden from the first hop on.
    engine::Ref<engine::SpriteRenderer> squirrelSpriteRenderer;
    /// Hops; below 2 means one.
    int jumpCount = 4;
    /// Seconds of all hops together.
    float totalJumpDuration = 1.6f;
    /// World units of each hop's height.
    float jumpPower = 1.25f;
    engine::Ease jumpEase = engine::Ease::OutQuad;
    Velmora::Core::AudioSources squirrelMoveSoundSource = Velmora::Core::AudioSources::gameplaySounds2;
    /// Empty: silent hops.
    std::string squirrelMoveSoundName = "squirrelMove";
    engine::SceneEvent onJumpSequenceComplete;
    engine::SequenceHandle jumpSequence;
    bool isJumping = false;
    bool hasCompleted = false;

    void PlayJumpSequence();
    void ResetToStart();

    static void Describe(engine::Schema<SquirrelJumpHandler>& s);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ShowResting(bool resting);
};

}  // namespace Velmora::Trickset::HairBridge
