// Text meshes without a GPU: the size of the text block, where each anchor puts it, and that text
// is rasterised once per change of its words, never per frame or per colour.
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/fx/TextMesh.h"
#include "tests/render_fx/FxFixture.h"

using namespace engine;
using namespace fxtest;

namespace {

class TextMeshTest : public FxTest {
protected:
    TextMesh* MakeText(const std::string& words) {
        auto* t = GameObject::Create("Score")->AddComponent<TextMesh>();
        t->text = words;
        t->fontSize = 100;
        t->characterSize = 0.1f;  // 100 font pixels per world unit
        return t;
    }
};

TEST_F(TextMeshTest, AFontPixelIsATenthOfTheCharacterSize) {
    TextMesh* t = MakeText("Hello");
    const Vector2 one = t->size();
    EXPECT_GT(one.x, 1.0f);
    EXPECT_NEAR(one.y, 1.17f, 0.1f) << "one line of 100 px type at 100 px per unit";
    t->characterSize = 0.2f;
    EXPECT_NEAR(t->size().y, 2.0f * one.y, 1e-4f);
    t->text = "Hello\nHello";
    EXPECT_NEAR(t->size().y, 4.0f * one.y, 1e-3f);
}

struct AnchorCase {
    TextAnchor anchor;
    Vector2 expectedCenter;  // of the block, in block sizes from the origin
};

class TextAnchorTest : public TextMeshTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TextAnchorTest, TheAnchorPointSitsAtTheOrigin) {
    TextMesh* t = MakeText("Anchor");
    t->anchor = GetParam().anchor;
    t->transform()->SetPosition({3, -2, 0});
    const Vector2 size = t->size();
    const Bounds b = t->bounds();
    // Bounds cover the rasterised line, a pixel or two tighter than the line box at most.
    EXPECT_NEAR(b.center.x, 3.0f + GetParam().expectedCenter.x * size.x, 0.05f);
    EXPECT_NEAR(b.center.y, -2.0f + GetParam().expectedCenter.y * size.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, TextAnchorTest,
                         ::testing::Values(AnchorCase{TextAnchor::UpperLeft, {0.5f, -0.5f}},
                                           AnchorCase{TextAnchor::UpperCenter, {0.0f, -0.5f}},
                                           AnchorCase{TextAnchor::MiddleCenter, {0.0f, 0.0f}},
                                           AnchorCase{TextAnchor::MiddleRight, {-0.5f, 0.0f}},
                                           AnchorCase{TextAnchor::LowerLeft, {0.5f, 0.5f}},
                                           AnchorCase{TextAnchor::LowerRight, {-0.5f, 0.5f}}));

TEST_F(TextMeshTest, TextIsRasterisedOncePerChangeOfItsWords) {
    TextMesh* t = MakeText("3");
    gl::SpriteArtCache& art = SpriteLibrary::current()->art();
    t->bounds();
    const int once = art.rasterisedCount();
    for (int i = 0; i < 10; ++i) {
        t->color = {1, 0, 0, 0.1f * static_cast<float>(i)};
        t->bounds();
        Frames(1);
    }
    EXPECT_EQ(art.rasterisedCount(), once) << "colour and frames cost no rasterising";
    t->text = "4";
    t->bounds();
    EXPECT_EQ(art.rasterisedCount(), once + 1);
    t->text = "3";
    t->bounds();
    EXPECT_EQ(art.rasterisedCount(), once + 1) << "words seen before come from the cache";
}

TEST_F(TextMeshTest, EmptyTextHasNoBoundsBeyondItsOrigin) {
    TextMesh* t = MakeText("");
    t->transform()->SetPosition({1, 1, 0});
    const Bounds b = t->bounds();
    EXPECT_EQ(b.center, Vector3(1, 1, 0));
    EXPECT_EQ(b.extents, Vector3(0.0f));
}

}  // namespace
