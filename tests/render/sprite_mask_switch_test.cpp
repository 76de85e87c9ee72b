// A sprite mask switched off stops acting at once: what showed only inside it is gone, what hid
// under it shows again (a magnifying lens whose view goes out).
#include <gtest/gtest.h>

#include "engine/render/SpriteMask.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

TEST_F(GpuRenderTest, ASwitchedOffMaskRevealsNothingAndHidesNothing) {
    Square("Ground", kGreen, {0, 0, 0}, 10)->sortingOrder = -1;
    SpriteRenderer* masked = Square("Masked", kBlue, {0, 0, 0}, 8);
    GameObject* lens = GameObject::Create("Lens");
    lens->transform()->SetPosition({-2.5f, 0, 0});
    lens->transform()->SetLocalScale({4, 4, 1});
    SpriteMask* mask = lens->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::White());
    struct Case { const char* what; SpriteMaskInteraction interaction; Color onInside, offInside; };
    const Case cases[] = {{"shown inside the lens", SpriteMaskInteraction::VisibleInsideMask, kBlue, kGreen},
                          {"hidden by the lens", SpriteMaskInteraction::VisibleOutsideMask, kGreen, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        masked->maskInteraction = c.interaction;
        mask->SetEnabled(true);
        EXPECT_TRUE(WorldIs(Frame(), -2.5f, 0, c.onInside));
        mask->SetEnabled(false);
        EXPECT_TRUE(WorldIs(Frame(), -2.5f, 0, c.offInside));
    }
}

}  // namespace
