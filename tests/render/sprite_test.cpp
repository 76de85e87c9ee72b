// Sprites from art ids, files and code; sprite fields in data; the layer's tweens and quality
// setting. Headless: no GL device is needed for any of it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/Resources.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/tween/Tweens.h"
#include "tests/render/AssetFixture.h"

using namespace engine;
using rendertest::AssetTest;
using rendertest::RenderTest;

namespace {

namespace fs = std::filesystem;

// ---- where sprites come from ----

TEST(SpriteIds, ArtIdsAreToldApartFromResourcePaths) {
    struct Case {
        const char* text;
        bool artId;
    };
    for (const Case& c : {Case{"emoji:🐱@256", true}, Case{"shape:circle;r=8", true}, Case{"text:Hi", true},
                          Case{"white", true}, Case{"Sprites/door.png", true}, Case{"Hints/Level4.sprite.json", true},
                          Case{"Sprites/door.png;border=2", true}, Case{"Sprites/hints/Hint3", false},
                          Case{"whiteboard", false}, Case{"Sprites/v1.2/Door", false}})
        EXPECT_EQ(Sprite::IsArtId(c.text), c.artId) << c.text;
}

TEST_F(AssetTest, AnArtIdGivesOneSharedSpriteNamedByItsOption) {
    auto a = Sprite::Load("shape:rect;size=20x10;fill=#ff0000;ppu=10;name=Strip");
    auto b = Sprite::Load("shape:rect;size=20x10;fill=#ff0000;ppu=10;name=Strip");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->name, "Strip");
    EXPECT_EQ(a.path(), "shape:rect;size=20x10;fill=#ff0000;ppu=10;name=Strip");
    EXPECT_NEAR(a->size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(a->size().y, 1.0f, 1e-5f);
    // The name option is not art: the same shape without it shares the rasterised picture.
    auto unnamed = Sprite::Load("shape:rect;size=20x10;fill=#ff0000;ppu=10");
    EXPECT_EQ(unnamed->name, "shape:rect;size=20x10;fill=#ff0000;ppu=10");
    EXPECT_EQ(unnamed->texture(), a->texture());
    EXPECT_EQ(unnamed->rect(), a->rect());
    EXPECT_EQ(SpriteLibrary::current()->art().rasterisedCount(), 1);
}

TEST_F(AssetTest, FilesLoadByResourcePathAndByArtIdWithOptions) {
    WriteHalvesPng("Sprites/Halves.png", 20, 10);
    Write("Sprites/Card.sprite.json",
          R"({"size": [40, 20], "background": "#0000ff", "pixelsPerUnit": 20,
              "layers": [{"shape": "rect", "position": [10, 10], "size": [20, 20], "fill": "#ff0000"}]})");

    auto png = Resources::Load<Sprite>("Sprites/Halves");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->name, "Halves");
    EXPECT_TRUE(rendertest::Near(png->GetPixel(2, 5), rendertest::kRed));
    EXPECT_TRUE(rendertest::Near(png->GetPixel(17, 5), rendertest::kBlue));

    auto card = Sprite::Load("Sprites/Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "Card");
    EXPECT_NEAR(card->size().x, 2.0f, 1e-5f);  // 40 px at 20 px per unit
    EXPECT_GT(card->AlphaAtUV({0.25f, 0.5f}), 0.99f);
    EXPECT_TRUE(rendertest::Near(card->GetPixel(30, 10), rendertest::kBlue));

    auto sliced = Sprite::Load("Sprites/Halves.png;border=2,3,4,5;pivot=0,0");
    ASSERT_TRUE(sliced);
    EXPECT_EQ(sliced->border(), Vector4(2, 3, 4, 5));
    EXPECT_EQ(sliced->pivot(), Vector2(0, 0));
    EXPECT_EQ(sliced->name, "Halves");

    auto texture = Resources::Load<gl::Texture>("Sprites/Halves");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 20);
}

TEST_F(AssetTest, MissingAndEscapingSpritesAreOneErrorEach) {
    struct Case {
        const char* id;
        bool placeholder;  // made, but as the visible stand-in
    };
    for (const Case& c : {Case{"Sprites/Nothing", false}, Case{"../outside.png", false},
                          Case{"Sprites/missing.png", true}, Case{"shape:hexagon", true}}) {
        LogCapture log;
        std::string error;
        auto s = Sprite::Load(c.id, &error);
        EXPECT_EQ(static_cast<bool>(s), c.placeholder) << c.id;
        EXPECT_EQ(log.Count(LogLevel::Error) + (error.empty() ? 0 : 1), 1) << c.id;
    }
}

TEST_F(AssetTest, SpritesMadeFromATextureRectangleReadTheirOwnPixels) {
    gl::Image img(40, 20);
    img.Fill(rendertest::kBlue);
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 20; ++x) img.SetPixel(x, y, rendertest::kRed);
    auto texture = gl::Texture::FromImage(img);
    auto s = Sprite::Create(texture, Rect{10, 5, 10, 10}, {0.5f, 0.5f}, 5.0f);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect(), (gl::RectInt{10, 5, 10, 10}));
    EXPECT_NEAR(s->size().x, 2.0f, 1e-5f);
    EXPECT_TRUE(rendertest::Near(s->GetPixel(0, 0), rendertest::kRed));
    EXPECT_TRUE(rendertest::Near(s->GetPixel(10, 0), Color::clear()));  // outside the sprite
    // Clipped to the texture.
    EXPECT_EQ(Sprite::Create(texture, gl::RectInt{30, 10, 50, 50})->rect(), (gl::RectInt{30, 10, 10, 10}));
    auto white = Sprite::White();
    EXPECT_EQ(white, Sprite::White());
    EXPECT_EQ(white->size(), Vector2(1, 1));
}

// ---- components in data ----

TEST_F(AssetTest, RenderComponentsLoadFromDataAndWriteTheirSpritesBack) {
    const char* prefab = R"({"name": "Piece", "components": [
        {"type": "SortingGroup", "sortingLayerName": "Picked", "sortingOrder": 7},
        {"type": "SpriteRenderer", "sprite": "emoji:🐱@64;name=Cat", "color": "#ff000080",
         "sortingLayerName": "TopSharpen", "sortingOrder": -3, "maskInteraction": "VisibleOutsideMask",
         "drawMode": "Sliced", "size": [2, 3], "flipX": true, "uvOffset": [0.25, 0]},
        {"type": "SpriteMask", "sprite": "shape:circle;r=16", "alphaCutoff": 0.5}],
      "children": [{"name": "Camera", "components": [
        {"type": "Camera", "orthographicSize": 11, "depth": 2, "clearFlags": "Nothing",
         "cullingMask": ["Default"], "rect": [0, 0, 0.5, 1], "backgroundColor": "#00ff00"}]}]})";
    LogCapture log;
    GameObject* tpl = ObjectReader::ParsePrefab(prefab, "test prefab");
    ASSERT_NE(tpl, nullptr);
    GameObject* go = Instantiate(tpl);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    auto* sr = go->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    ASSERT_TRUE(sr->sprite);
    EXPECT_EQ(sr->sprite->name, "Cat");
    EXPECT_NEAR(sr->color.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(sr->sortingLayerName, "TopSharpen");
    EXPECT_EQ(sr->sortingOrder, -3);
    EXPECT_EQ(sr->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(sr->drawMode, SpriteDrawMode::Sliced);
    EXPECT_EQ(sr->size, Vector2(2, 3));
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->uvOffset, Vector2(0.25f, 0));
    EXPECT_EQ(go->GetComponent<SortingGroup>()->sortingOrder, 7);
    EXPECT_FLOAT_EQ(go->GetComponent<SpriteMask>()->alphaCutoff, 0.5f);
    auto* cam = go->transform()->Find("Camera")->gameObject()->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 11);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(cam->cullingMask, 1);
    EXPECT_EQ(cam->rect, (Rect{0, 0, 0.5f, 1}));

    const Json written = ObjectWriter::WritePrefab(*go);
    Json spriteField;
    for (const Json& c : written["components"])
        if (c.value("type", "") == "SpriteRenderer") spriteField = c["sprite"];
    EXPECT_EQ(spriteField, "emoji:🐱@64;name=Cat");
}

TEST_F(AssetTest, ABadSpriteFieldIsOneErrorAndTheRestLoads) {
    LogCapture log;
    GameObject* tpl = ObjectReader::ParsePrefab(
        R"({"name": "P", "components": [{"type": "SpriteRenderer", "sprite": 12, "sortingOrder": 4}]})", "bad");
    ASSERT_NE(tpl, nullptr);
    auto* sr = Instantiate(tpl)->GetComponent<SpriteRenderer>();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(sr->sprite);
    EXPECT_EQ(sr->sortingOrder, 4);
}

// ---- art with a bound ----

// What a level leaves behind: after its objects are gone and the scene's end asks for unused
// assets to go, its own art goes at the next frame; art something else still shows stays, and
// art asked for again is made again.
TEST_F(AssetTest, ALevelsArtGoesWhenItIsLeftAndComesBackWhenUsedAgain) {
    SpriteLibrary* lib = SpriteLibrary::current();
    const char* own = "shape:circle;size=20;fill=#ff0000";
    const char* shared = "shape:circle;size=20;fill=#00ff00";
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<SpriteRenderer>()->sprite = Sprite::Load(shared);
    GameObject* level = GameObject::Create("Level");
    for (const char* id : {own, shared}) {
        GameObject* piece = GameObject::Create("Piece", level->transform());
        piece->AddComponent<SpriteRenderer>()->sprite = Sprite::Load(id);
    }
    engine.Step(0.02f);
    const int made = lib->art().rasterisedCount();
    const auto sharedTexture = Sprite::Load(shared)->texture();

    Destroy(level);
    engine.Step(0.02f);
    EXPECT_TRUE(lib->art().Contains(own));  // nothing asked for an unload yet
    Resources::UnloadUnusedAssets();
    engine.Step(0.02f);
    EXPECT_FALSE(lib->art().Contains(own));
    EXPECT_TRUE(lib->art().Contains(shared));
    const auto& kept = keeper->GetComponent<SpriteRenderer>()->sprite;
    EXPECT_EQ(kept->texture(), sharedTexture);
    EXPECT_TRUE(rendertest::Near(kept->GetPixel(10, 10), rendertest::kGreen));

    // Used again: made again (on a page of its own now) and drawn from its pixels.
    auto again = Sprite::Load(own);
    EXPECT_EQ(lib->art().rasterisedCount(), made + 1);
    EXPECT_TRUE(rendertest::Near(again->GetPixel(10, 10), rendertest::kRed));
    EXPECT_NE(again->texture(), sharedTexture);
    const int pages = lib->art().atlas().pageCount();
    again.reset();
    Resources::UnloadUnusedAssets();
    engine.Step(0.02f);
    EXPECT_EQ(lib->art().atlas().pageCount(), pages - 1);  // its page went with it
}

// Sprites named by resource path live in both the resource cache and the sprite library; a level's
// own must still go once nothing shows it, and one something shows must stay.
TEST_F(AssetTest, ALevelsArtLoadedByPathGoesWhenItIsLeft) {
    Write("Sprites/Acorn.sprite.json", R"({"size": [20, 20], "layers": [{"shape": "circle", "size": 20, "fill": "#ff0000"}]})");
    Write("Sprites/Leaf.sprite.json", R"({"size": [20, 20], "layers": [{"shape": "circle", "size": 20, "fill": "#00ff00"}]})");
    SpriteLibrary* lib = SpriteLibrary::current();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<SpriteRenderer>()->sprite = Sprite::Load("Sprites/Leaf");
    GameObject* level = GameObject::Create("Level");
    for (const char* path : {"Sprites/Acorn", "Sprites/Leaf", "Sprites/Acorn.sprite.json"}) {
        GameObject* piece = GameObject::Create("Piece", level->transform());
        piece->AddComponent<SpriteRenderer>()->sprite = Sprite::Load(path);
    }
    engine.Step(0.02f);
    EXPECT_EQ(Sprite::Load("Sprites/Acorn").get(), Sprite::Load("Sprites/Acorn.sprite.json").get()) << "one sprite";
    const int arts = lib->art().artCount();

    Destroy(level);
    engine.Step(0.02f);
    Resources::UnloadUnusedAssets();
    engine.Step(0.02f);
    EXPECT_EQ(lib->art().artCount(), arts - 1);
    EXPECT_FALSE(lib->art().Contains("Sprites/Acorn.sprite.json"));
    const auto& kept = keeper->GetComponent<SpriteRenderer>()->sprite;
    ASSERT_TRUE(kept);
    EXPECT_TRUE(rendertest::Near(kept->GetPixel(10, 10), rendertest::kGreen));
    EXPECT_EQ(Sprite::Load("Sprites/Leaf").get(), kept.get());
}

// The art of the level about to be entered is made a few sprites a frame and held across the
// scene change, so the level's own load finds it made; a new request lets the old art go.
TEST_F(AssetTest, PrefetchedArtIsMadeOverFramesAndHeldUntilTheNextRequest) {
    Write("Sprites/Acorn.sprite.json", R"({"size": [20, 20], "layers": [{"shape": "circle", "size": 20, "fill": "#ff0000"}]})");
    SpriteLibrary* lib = SpriteLibrary::current();
    SpritePrefetch* prefetch = SpritePrefetch::current();
    ASSERT_NE(prefetch, nullptr);
    prefetch->budgetMs = 0;  // one a frame
    LogCapture log;
    prefetch->Request({"Sprites/Acorn", "shape:circle;size=20;fill=#0000ff", "Sprites/Missing", "Sprites/Acorn"});
    EXPECT_EQ(prefetch->pending(), 3u) << "duplicates are made once";
    for (int frame = 0; frame < 4; ++frame) engine.Step(0.02f);  // the composite: read, its layer made and drawn, taken in
    EXPECT_EQ(prefetch->pending(), 2u);
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(prefetch->pending(), 0u);
    EXPECT_EQ(prefetch->held(), 2u);
    EXPECT_EQ(log.lines().size(), 0u) << "a missing sprite is its real user's to report";

    Resources::UnloadUnusedAssets();  // the scene change into the level
    engine.Step(0.02f);
    const int made = lib->art().rasterisedCount();
    GameObject* level = GameObject::Create("Level");
    level->AddComponent<SpriteRenderer>()->sprite = Sprite::Load("Sprites/Acorn");
    EXPECT_EQ(lib->art().rasterisedCount(), made) << "the level found its art made";

    prefetch->Request({});
    Destroy(level);
    engine.Step(0.02f);
    Resources::UnloadUnusedAssets();
    engine.Step(0.02f);
    EXPECT_FALSE(lib->art().Contains("Sprites/Acorn.sprite.json"));
    EXPECT_FALSE(lib->art().Contains("shape:circle;size=20;fill=#0000ff"));
}

// What a request makes ahead is bounded in texel bytes: past the bound the rest of the queue is
// left to the level's own load, however many frames there were to make it in.
TEST_F(AssetTest, PrefetchStopsMakingArtOnceItsByteBoundIsReached) {
    SpritePrefetch* prefetch = SpritePrefetch::current();
    prefetch->budgetMs = 1000;  // time is no limit here
    prefetch->budgetBytes = 2 * 20 * 20 * 4;  // two 20x20 pictures
    prefetch->Request({"shape:circle;size=20;fill=#ff0000", "shape:circle;size=20;fill=#00ff00",
                       "shape:circle;size=20;fill=#0000ff"});
    engine.Step(0.02f);
    EXPECT_EQ(prefetch->pending(), 0u) << "nothing left to wait for";
    EXPECT_EQ(prefetch->held(), 2u);
    EXPECT_EQ(prefetch->madeBytes(), 2u * 20 * 20 * 4);
    // Made in id order: the red one is the one left.
    EXPECT_FALSE(SpriteLibrary::current()->art().Contains("shape:circle;size=20;fill=#ff0000"));

    prefetch->Request({"shape:circle;size=20;fill=#ff0000"});  // a new request starts its own count
    engine.Step(0.02f);
    EXPECT_EQ(prefetch->held(), 1u);
    EXPECT_EQ(prefetch->madeBytes(), 20u * 20 * 4);
}

// A composite is made a step a frame when a frame's budget allows no more (the file read, each
// layer's picture made, then drawn, and the picture taken in), so one large picture, or one large
// layer, spreads over frames instead of taking one long frame; it is the art a direct load makes.
TEST_F(AssetTest, APrefetchedCompositeIsMadeAStepAFrameAndIsTheArtALoadMakes) {
    Write("Sprites/Stack.sprite.json", R"({"size": [40, 30], "background": "#ffffff", "layers": [
      {"shape": "rect", "position": [10, 15], "size": [20, 30], "fill": "#ff0000"},
      {"shape": "circle", "position": [30, 15], "size": 16, "fill": "#00ff00"},
      {"shape": "rect", "position": [20, 5], "size": [40, 4], "fill": "#0000ff80"}]})");
    SpriteLibrary* lib = SpriteLibrary::current();
    SpritePrefetch* prefetch = SpritePrefetch::current();
    prefetch->budgetMs = 0;
    prefetch->Request({"Sprites/Stack"});
    constexpr int kSteps = 1 + 2 * 3 + 1;
    for (int frame = 1; frame <= kSteps; ++frame) {
        engine.Step(0.02f);
        const std::size_t pendingAfter = frame < kSteps ? 1u : 0u;
        EXPECT_EQ(prefetch->pending(), pendingAfter) << "frame " << frame;
        EXPECT_EQ(lib->art().Contains("Sprites/Stack.sprite.json"), pendingAfter == 0) << "frame " << frame;
    }
    const int made = lib->art().rasterisedCount();
    const AssetRef<Sprite> loaded = Sprite::Load("Sprites/Stack");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(lib->art().rasterisedCount(), made) << "the load found it made";
    gl::ArtRaster direct = lib->art().art().Composite("Sprites/Stack.sprite.json");
    direct.image.Premultiply();
    const gl::Image got = loaded->CopyPixels();
    ASSERT_EQ(got.width(), direct.image.width());
    ASSERT_EQ(got.height(), direct.image.height());
    EXPECT_TRUE(std::equal(got.data(), got.data() + got.byteSize(), direct.image.data()));
}

// ---- tweens and quality ----

TEST_F(RenderTest, FadeColourAndOffsetTweensAreKilledThroughTheirRenderer) {
    SpriteRenderer* r = Square("Piece", rendertest::kWhite, {0, 0, 0});
    tweens::Fade(r, 0.0f, 1.0f).SetEase(Ease::Linear);
    tweens::Offset(r, {2, 0}, 1.0f).SetEase(Ease::Linear);
    engine.Advance(0.5f, 0.05f);
    EXPECT_NEAR(r->color.a, 0.5f, 0.06f);
    EXPECT_NEAR(r->uvOffset.x, 1.0f, 0.12f);
    EXPECT_EQ(tweens::Kill(r), 2);
    const float alpha = r->color.a;
    engine.Advance(0.5f, 0.05f);
    EXPECT_EQ(r->color.a, alpha);

    tweens::ColorTo(r, rendertest::kRed, 0.2f);
    Destroy(r->gameObject());
    engine.Advance(0.5f, 0.05f);  // the target went away: nothing is touched
    EXPECT_EQ(tweens::PlayingCount(), 0);
}

TEST_F(RenderTest, QualityLevelIsClampedAndBelongsToTheEngine) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_LT(QualitySettings::particleBudget(), 1.0f);
    LogCapture log;
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
