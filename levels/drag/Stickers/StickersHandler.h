#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/ui/Canvas.h"
#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::Stickers {

/// Clip names of the level (under "Sounds/Gameplay/").
TRICKSET_ENUM(SFX, None, Peeloff, PeelOn)

class StickerInfo;

/// Stickers peeled off a sheet and stuck on spots that accept them; every sticker on a spot wins
/// 0.25 s (unscaled) later.
class StickersHandler : public CanvasDragLevel {
public:
    engine::Ref<engine::Canvas> stickerCanvas;
    std::vector<engine::Ref<StickerInfo>> stickerInfos;

    /// Authoring: every sticker below the handler into `stickerInfos`, each given the handler.
    void getData();
    /// The level test after a sticker is placed: all placed starts the win, once.
    void CheckForStickers();

    std::vector<CanvasMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return kWinSeconds; }
    bool LevelWon() const override { return won_; }

    /// Unscaled seconds from the last sticker placed to the completion.
    static constexpr float kWinSeconds = 0.25f;

    static void Describe(engine::Schema<StickersHandler>& s);

protected:
    void Start() override;

private:
    /// One clear error per sticker missing from the list or accepting no spot.
    void CheckData() const;
    bool won_ = false;
};

}  // namespace Velmora::Trickset::Stickers
