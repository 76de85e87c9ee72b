// A sprite look copy: a new picture drawn exactly as the original is (masked the same, sorted just
// above it, flipped, sliced), so a cross-fade over it keeps the original's look; a second renderer
// on the same object is refused with an error.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteLookCopy.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/Texture.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

class SpriteLookCopyTest : public RenderTest {};

TEST_F(SpriteLookCopyTest, TheCopyDrawsItsOwnPictureTheWayTheOriginalDraws) {
    SpriteRenderer* original = Square("Girl", rendertest::kRed, {1, 2, 0});
    original->maskTexture = gl::Texture::FromImage(gl::Image(4, 4));
    original->invertMask = true;
    original->uvOffset = {0.25f, 0.5f};
    original->uvScale = {2.0f, 1.0f};
    original->sortingLayerName = "Picked";
    original->sortingOrder = 7;
    original->flipX = true;
    original->flipY = true;
    original->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    original->drawMode = SpriteDrawMode::Sliced;
    original->size = {3.0f, 4.5f};
    const auto happy = Sprite::White();

    GameObject* overlay = GameObject::Create("Overlay", original->transform()->parent());
    SpriteRenderer* copy = AddSpriteLookCopy(*overlay, *original, happy, 1, 0.0f);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), overlay);
    EXPECT_EQ(copy->sprite.get(), happy.get());
    EXPECT_EQ(copy->maskTexture, original->maskTexture);
    EXPECT_TRUE(copy->invertMask);
    EXPECT_EQ(copy->uvOffset, original->uvOffset);
    EXPECT_EQ(copy->uvScale, original->uvScale);
    EXPECT_EQ(copy->sortingLayerName, "Picked");
    EXPECT_EQ(copy->sortingOrder, 8);
    EXPECT_TRUE(copy->flipX);
    EXPECT_TRUE(copy->flipY);
    EXPECT_EQ(copy->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(copy->drawMode, SpriteDrawMode::Sliced);
    EXPECT_EQ(copy->size, original->size);
    EXPECT_EQ(copy->color, Color(1, 1, 1, 0));
    // The original is left as it was.
    EXPECT_EQ(original->sortingOrder, 7);
    EXPECT_EQ(original->color, rendertest::kRed);
}

TEST_F(SpriteLookCopyTest, AnObjectThatAlreadyDrawsASpriteGetsNoSecondOne) {
    SpriteRenderer* original = Square("Girl", rendertest::kRed, {0, 0, 0});
    SpriteRenderer* taken = Square("Taken", rendertest::kBlue, {0, 0, 0});
    LogCapture log;
    EXPECT_EQ(AddSpriteLookCopy(*taken->gameObject(), *original, Sprite::White(), 1, 1.0f), nullptr);
    EXPECT_TRUE(log.Contains("Taken already has a sprite renderer", LogLevel::Error));
    EXPECT_EQ(taken->gameObject()->GetComponents<SpriteRenderer>().size(), 1u);
    EXPECT_EQ(taken->color, rendertest::kBlue);
}

}  // namespace
