#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Core {

/// The five-star rate-us popup of the service object. It takes one rating per showing: one to
/// three stars open the feedback e-mail, four or five mark the game as rated and open the store
/// review; then the popup hides itself and the selection screen closes its panels.
class RateUs : public engine::Behaviour {
public:
    /// Pictures of an unlit and a lit star.
    engine::AssetRef<engine::Sprite> offStar;
    engine::AssetRef<engine::Sprite> onStar;
    /// The star images, star 0 first.
    std::vector<engine::Ref<engine::Image>> stars;
    /// A rating is being handled; further taps are ignored.
    bool _isSubmitting = false;

    /// A tap on star `starID` (0-based; each star's button passes its index).
    void OnClick(int starID);

    static void Describe(engine::Schema<RateUs>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Submit(int starID);
};

}  // namespace Velmora::Core
