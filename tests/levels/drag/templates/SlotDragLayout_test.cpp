// The layout of every slot-drag level against the views the game fits: a phone shows 22 units of
// height and, at 19.5:9, only 10.15 of width; a tablet 18 x 13.5. The top buttons (the hint bulb
// with its badge, 330 of the 1920 reference units from the top, the canvas scaling with the
// height) reach down to y 5.9 on the tablet's 18 units. Every picture of a level lies inside
// x -5..5, y -9..5.9, and the backdrop covers the widest view (tablet width, phone height).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tools/harness/Manifest.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

constexpr float kHalfWidth = 5.0f;      // world units either side of the camera
constexpr float kBottom = -9.0f;        // the tablet view's bottom edge
constexpr float kTop = 5.9f;            // below the top buttons at the tablet size
constexpr float kBackdropHalfWidth = 6.75f, kBackdropHalfHeight = 11.0f;
constexpr float kSlack = 1e-3f;

class SlotDragLayoutTest : public level_test::GameplayLevelTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SlotDragLayoutTest, EveryPictureFitsTheNarrowestViewBelowTheButtonsAndTheBackdropCoversTheWidest) {
    Play(GetParam());
    bool backdrop = false;
    for (engine::SpriteRenderer* r : h->levelObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (!r->sprite) continue;
        const engine::Bounds b = r->bounds();
        const std::string& name = r->gameObject()->name;
        SCOPED_TRACE(name);
        if (name == "Background") {
            backdrop = true;
            EXPECT_LE(b.min().x, -kBackdropHalfWidth);
            EXPECT_GE(b.max().x, kBackdropHalfWidth);
            EXPECT_LE(b.min().y, -kBackdropHalfHeight);
            EXPECT_GE(b.max().y, kBackdropHalfHeight);
            continue;
        }
        EXPECT_GE(b.min().x, -kHalfWidth - kSlack);
        EXPECT_LE(b.max().x, kHalfWidth + kSlack);
        EXPECT_GE(b.min().y, kBottom - kSlack);
        EXPECT_LE(b.max().y, kTop + kSlack);
    }
    EXPECT_TRUE(backdrop) << "no Background";
}

INSTANTIATE_TEST_SUITE_P(SlotDragFamily, SlotDragLayoutTest, ::testing::ValuesIn(harness::ProjectFamily("slotdrag")),
                         [](const auto& info) { return info.param; });

/// The second collection's drag and throw levels keep the same frame.
std::vector<std::string> SecondCollectionLevels() {
    std::vector<std::string> names;
    for (const char* family : {"singletool", "nearesttarget", "knifethrow"})
        for (const std::string& name : harness::ProjectFamily(family)) names.push_back(name);
    return names;
}
INSTANTIATE_TEST_SUITE_P(SecondCollection, SlotDragLayoutTest, ::testing::ValuesIn(SecondCollectionLevels()),
                         [](const auto& info) { return info.param; });

}  // namespace
