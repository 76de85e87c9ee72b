// The rail-slider family's solver: slides each unfinished piece along its rail onto its target
// with one brisk drag, as a player would, waits for its glide, and checks the family's goal: each
// slide finishes its piece, and the completion follows the last one when the copy's settings say.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/drag/templates/railslider/RailSlider.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"

namespace levels::families {

namespace {
constexpr int kSlackFrames = 2;
}  // namespace

bool RailSlider(harness::Harness& h) {
    using Velmora::Trickset::RailSlide;
    using Velmora::Trickset::RailSliderCopy;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    RailSliderCopy* copy = root ? root->GetComponent<RailSliderCopy>() : nullptr;
    if (!copy) {
        engine::LogError("rail-slider solver: the level root '{}' has no rail-slider controller", root ? root->name : "");
        return false;
    }
    const engine::Ref<RailSliderCopy> alive(copy);
    if (!h.AdvanceUntil([&] { return !alive || copy->TakesInput(); }, 5.0f)) {
        engine::LogError("rail-slider solver: the level '{}' never took input", root->name);
        return false;
    }
    const harness::CompletionWatch completion(h);
    const size_t pieces = copy->RemainingSlides().size();
    if (pieces == 0) {
        engine::LogError("rail-slider solver: the level '{}' has nothing to slide", root->name);
        return false;
    }

    int lastStart = -1, lastRelease = -1;
    for (size_t done = 0; alive && !copy->LevelWon(); ++done) {
        const std::vector<RailSlide> slides = copy->RemainingSlides();
        if (done == pieces || slides.empty() || !slides.front().piece) {
            engine::LogError("rail-slider solver: {} slide(s) done and the level is not won", done);
            return false;
        }
        const RailSlide& slide = slides.front();
        const std::string piece = slide.piece->name;
        const float distance = glm::length(slide.offset);
        lastStart = h.frame();
        if (distance > 0.0f &&
            !h.swipe(slide.piece.get(), slide.offset / distance, distance * slide.overshoot, slide.seconds))
            return false;
        if (distance <= 0.0f && !h.tap(slide.piece.get())) return false;
        lastRelease = h.frame();
        if (!alive) return false;
        if (!h.AdvanceUntil([&] { return !alive || copy->RemainingSlides().size() < slides.size(); }, 1.0f)) {
            engine::LogError("rail-slider solver: the slide of '{}' did not finish it", piece);
            return false;
        }
    }

    // The last piece reaches its target during its slide (at its last moving frame, one before
    // the release, unless the slide overshoots): the completion follows that moment.
    const float expected = alive ? copy->CompletionSeconds() : 0.0f;
    const int after = static_cast<int>(std::lround(expected / h.config().frameSeconds));
    h.AdvanceUntil([&] { return completion.completed(); }, expected + 1.0f);
    if (!completion.completed()) {
        engine::LogError("rail-slider solver: no completion {:.2f} s after the last slide", expected);
        return false;
    }
    if (completion.frame() < lastStart + after - kSlackFrames || completion.frame() > lastRelease - 1 + after + kSlackFrames) {
        engine::LogError("rail-slider solver: the completion came {} frame(s) after the last slide's release, not {:.2f} s "
                         "after its piece arrived",
                         completion.frame() - lastRelease, expected);
        return false;
    }
    return true;
}

}  // namespace levels::families
