// The main texture offset of a renderer's material: accepted only on repeating art (a clear error
// naming the level object and the renderer otherwise), set at once or tweened from where it is.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MainTextureOffset.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/Texture.h"
#include "engine/tween/Tweens.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

class MainTextureOffsetTest : public RenderTest {
protected:
    // The wrap mode belongs to the texture, so the sprite from Square is replaced by one over an 8
    // x 8 texture made with the requested mode; nothing else differs between two lids.
    SpriteRenderer* Lid(gl::WrapMode wrap) {
        SpriteRenderer* r = Square("Lid", rendertest::kWhite, {0, 0, 0});
        gl::TextureOptions options;
        options.wrap = wrap;
        r->SetSprite(Sprite::Create(gl::Texture::FromImage(gl::Image(8, 8), options), gl::RectInt{0, 0, 8, 8}));
        return r;
    }
};

TEST_F(MainTextureOffsetTest, OnlyRepeatingArtIsAcceptedAndEachRefusalNamesTheOwnerAndTheObject) {
    LogCapture log;
    EXPECT_TRUE(CheckWrappingTexture(Lid(gl::WrapMode::Repeat), "JarLevel"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    EXPECT_FALSE(CheckWrappingTexture(Lid(gl::WrapMode::Clamp), "JarLevel"));
    EXPECT_TRUE(log.Contains("JarLevel: the picture of 'Lid' does not repeat", LogLevel::Error));

    SpriteRenderer* blank = Square("Blank", rendertest::kWhite, {0, 0, 0});
    // The renderer stays and only its sprite is emptied, which gets a different message from art
    // that does not repeat.
    blank->sprite = {};
    EXPECT_FALSE(CheckWrappingTexture(blank, "JarLevel"));
    EXPECT_TRUE(log.Contains("'Blank' draws no picture", LogLevel::Error));
    EXPECT_FALSE(CheckWrappingTexture(nullptr, "JarLevel"));
    // One error for each refusal so far: the clamped lid, the blank renderer and the null one.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(MainTextureOffsetTest, SetAtOnceOrTweenedFromWhereItIsAndStoppedThroughTheRenderer) {
    SpriteRenderer* lid = Lid(gl::WrapMode::Repeat);
    SetMainTextureOffset(lid, {-1.2f, 0.0f});
    EXPECT_EQ(MainTextureOffset(lid), Vector2(-1.2f, 0.0f));
    TweenMainTextureOffset(lid, {-1.8f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    engine.Advance(0.5f, 0.05f);
    // Half of the one-second linear tween: -1.2 + 0.5 x (-1.8 + 1.2) = -1.5. One 0.05 s step moves
    // the offset by 0.03, so the tolerance allows for being a step early or late.
    EXPECT_NEAR(MainTextureOffset(lid).x, -1.5f, 0.04f);
    // The tween still has half a second to run and is found by its renderer, so exactly one is
    // stopped.
    EXPECT_EQ(tweens::Kill(lid), 1);
    SetMainTextureOffset(nullptr, {1.0f, 0.0f});  // nothing to set
    EXPECT_EQ(MainTextureOffset(nullptr), Vector2(0.0f));
}

}  // namespace
