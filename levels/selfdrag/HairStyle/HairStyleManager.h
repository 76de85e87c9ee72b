#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragItem.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragLevel.h"
#include "levels/selfdrag/templates/selfdrag/WalkInQueue.h"

namespace engine { class Canvas; }

namespace Velmora::Trickset::HairStyle {

/// Clip names of the level.
TRICKSET_ENUM(SFX, HairStyle_Steam, HairStyle_RightPlaced)

class HairStyleManager;

/// A client: old hair and new hairstyle, anxious and happy mouth.
class HairStyleCharacter : public engine::Behaviour {
public:
    engine::Ref<HairStyleManager> hairStyleManager;
    /// [0] the old hair, [1] the new hairstyle (hidden at first).
    std::vector<engine::Ref<engine::SpriteRenderer>> hairRenderers;
    engine::Ref<engine::SpriteRenderer> mouthRenderer;
    /// [0] anxious, [1] happy.
    std::vector<engine::AssetRef<engine::Sprite>> mouthSprites;

    /// Mouth picture `index` (nothing when the list lacks it).
    void ShowMouth(size_t index);
    /// The new hairstyle instead of the old hair.
    void ShowNewHair();
    static void Describe(engine::Schema<HairStyleCharacter>& s);
};

/// The hood steamer: pulled down on y only, between `minY` and `maxY` in its parent's frame (the
/// salon); reaching `minY` while held locks it over the client's head and steams for 3 s.
class StreamMechine : public SelfDragItem {
public:
    StreamMechine()
        : SelfDragItem({.pressNeedsInput = true, .releaseNeedsClickable = false, .raiseOrder = false}) {
        clickable = false;
    }

    engine::Ref<HairStyleManager> hairStyleManager;
    /// Heights in the salon's frame: locked over a head, and at rest.
    float minY = 12.0f;
    float maxY = 15.0f;
    /// The steam, shown while steaming.
    engine::Ref<engine::GameObject> cloudParticle;
    bool hasProcessedCharacter = false;

    static void Describe(engine::Schema<StreamMechine>& s);

protected:
    void Update() override;
    void Released() override {}

private:
    void StartSteaming();
    friend class HairStyleManager;
};

/// Clients come in one at a time under the steamer; each leaves 2.5 s after its new hairstyle
/// shows, and 0.7 s after the interface hides once the last one has gone the level completes.
class HairStyleManager : public engine::Behaviour, public SelfDragLevel {
public:
    engine::Ref<engine::Canvas> uICanvas;
    engine::Ref<engine::Camera> hairStyleCamera;
    /// Client templates, served in order.
    std::vector<engine::Ref<HairStyleCharacter>> characters;
    engine::Ref<StreamMechine> streamMechine;
    engine::Ref<HairStyleCharacter> currentCharacter;
    int characterCounter = 0;

    /// Every template learns its manager and the client at the counter walks in.
    void Initialization();
    /// The next client, or after the last the win.
    void LoadNextCharacter();

    std::optional<SelfDragMove> NextMove() override;
    bool GoalReached() const override { return won_; }
    float CompletionSeconds() const override { return kEndDelay; }

    static void Describe(engine::Schema<HairStyleManager>& s);

protected:
    void Start() override;
    void OnDestroy() override { lease_.Release(); }

private:
    void BringIn();
    static constexpr float kEndDelay = 0.7f;
    WalkInQueue queue_{{.inX = 0.0f, .inSeconds = 1.0f, .outX = -20.0f, .outSeconds = 1.0f}};
    SelfDrag::CanvasCameraLease lease_;
    bool won_ = false;
    friend class StreamMechine;
};

}  // namespace Velmora::Trickset::HairStyle
