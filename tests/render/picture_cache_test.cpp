// Pictures made at the size they are shown, and the disk cache that keeps them between runs:
// a hit reads the file instead of composing, a miss or a damaged file composes and stores, and
// the folder stays within its byte bound. Headless: no GL device is needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/PictureDiskCache.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/render/AssetFixture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// 200 x 100: red left half, blue right half, a 10 px green bar along the bottom.
constexpr const char* kHalves = R"({"size": [200, 100], "layers": [
  {"shape": "rect", "position": [50, 50], "size": [100, 100], "fill": "#ff0000"},
  {"shape": "rect", "position": [150, 50], "size": [100, 100], "fill": "#0000ff"},
  {"shape": "rect", "position": [100, 5], "size": [200, 10], "fill": "#00ff00"}]})";
constexpr const char* kArt = "Sprites/Halves.sprite.json";

class PictureCacheTest : public rendertest::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        Write(kArt, kHalves);
    }
    fs::path cacheFolder() const { return root_ / "data/GridPictures"; }
    int made() const { return SpriteLibrary::current()->art().rasterisedCount(); }
};

void Rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    change(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A composite asked for a box is composed at the scale that covers it: every layer scaled, not
// a large picture shrunk; never larger than the art.
TEST_F(PictureCacheTest, ACompositeIsComposedAtTheSizeItIsShown) {
    struct Case {
        const char* what;
        int boxW, boxH;
        int w, h;
    };
    const Case cases[] = {
        {"half of each side", 100, 50, 100, 50},
        {"the wider need wins", 100, 20, 100, 50},
        {"a box larger than the art keeps the art's size", 400, 400, 200, 100},
    };
    SpriteLibrary* lib = SpriteLibrary::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Sprite> s = lib->GetSized(kArt, c.boxW, c.boxH, nullptr);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->rect().width, c.w);
        EXPECT_EQ(s->rect().height, c.h);
        // The layers where the scaled layout puts them: the bar's height scales too.
        EXPECT_TRUE(rendertest::Near(s->GetPixel(c.w / 4, c.h / 2), rendertest::kRed));
        EXPECT_TRUE(rendertest::Near(s->GetPixel(3 * c.w / 4, c.h / 2), rendertest::kBlue));
        EXPECT_TRUE(rendertest::Near(s->GetPixel(c.w / 2, 0), rendertest::kGreen));
        EXPECT_FALSE(rendertest::Near(s->GetPixel(c.w / 4, c.h / 10 + 2), rendertest::kGreen));
        lib->ReleaseSized(kArt, c.boxW, c.boxH);
    }
}

TEST_F(PictureCacheTest, TheDiskCacheIsReadWhenWholeAndRebuiltWhenNot) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> before;  // on the stored file (or nothing stored: null)
        bool composed;                                      // the picture was made, not read
        bool warned;
    };
    auto flipTexel = [](const fs::path& f) { Rewrite(f, [](std::string& b) { b[b.size() / 2] ^= 0x40; }); };
    auto cut = [](const fs::path& f) { Rewrite(f, [](std::string& b) { b.resize(b.size() - 100); }); };
    auto empty = [](const fs::path& f) { Rewrite(f, [](std::string& b) { b.clear(); }); };
    auto otherKey = [](const fs::path& f) { Rewrite(f, [](std::string& b) { b[20] ^= 0x01; }); };
    auto keep = [](const fs::path&) {};
    const Case cases[] = {
        {"miss: nothing stored", nullptr, true, false},
        {"hit: stored by an earlier run", keep, false, false},
        {"a flipped texel", flipTexel, true, true},
        {"cut short", cut, true, true},
        {"empty (a power cut before the data reached the disk)", empty, true, true},
        {"another picture's key", otherKey, true, true},
    };
    SpriteLibrary* lib = SpriteLibrary::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(cacheFolder(), ec);
        const std::string key = PictureDiskCache::Key(kArt, 100, 50);
        if (c.before) {
            PictureDiskCache earlier(cacheFolder());
            lib->GetSized(kArt, 100, 50, &earlier);  // an earlier run made and stored it
            lib->ReleaseSized(kArt, 100, 50);
            ASSERT_TRUE(fs::exists(earlier.FileOf(key)));
            c.before(earlier.FileOf(key));
        }
        PictureDiskCache disk(cacheFolder());
        LogCapture log;
        const int before = made();
        std::shared_ptr<Sprite> s = lib->GetSized(kArt, 100, 50, &disk);
        ASSERT_TRUE(s);
        EXPECT_EQ(made() - before, c.composed ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warned);
        // Whichever way it came, it is the picture, and the file now reads back whole.
        EXPECT_EQ(s->rect().width, 100);
        EXPECT_TRUE(rendertest::Near(s->GetPixel(25, 25), rendertest::kRed));
        EXPECT_TRUE(rendertest::Near(s->GetPixel(75, 25), rendertest::kBlue));
        lib->ReleaseSized(kArt, 100, 50);
        const std::optional<gl::Image> stored = PictureDiskCache(cacheFolder()).Load(key);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->width(), 100);
        EXPECT_EQ(stored->height(), 50);
    }
}

TEST_F(PictureCacheTest, TheFolderStaysWithinItsBoundOldestFirst) {
    gl::Image picture(64, 64);
    picture.Fill(rendertest::kGreen);
    const std::uintmax_t one = 64 * 64 * 4 + 200;  // a picture's file, header and key included
    struct Case {
        const char* what;
        std::uintmax_t bound;
        int stored;
        int kept;  // the newest ones
    };
    const Case cases[] = {
        {"all fit", 10 * one, 5, 5},
        {"room for two", 2 * one + one / 2, 5, 2},
        {"one picture over the whole bound is not kept", one / 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(cacheFolder(), ec);
        PictureDiskCache disk(cacheFolder(), c.bound);
        for (int i = 0; i < c.stored; ++i) disk.Store(PictureDiskCache::Key("shape:rect", i, i), picture);
        EXPECT_LE(disk.bytes(), c.bound);
        // What is on disk agrees with the count, also for a cache opened afresh (a later run).
        std::uintmax_t onDisk = 0;
        for (const auto& f : fs::directory_iterator(cacheFolder(), ec)) onDisk += f.file_size();
        EXPECT_LE(onDisk, c.bound);
        PictureDiskCache later(cacheFolder(), c.bound);
        for (int i = 0; i < c.stored; ++i)
            EXPECT_EQ(later.Load(PictureDiskCache::Key("shape:rect", i, i)).has_value(), i >= c.stored - c.kept) << i;
    }
}

// A data folder that cannot be written costs one error and the pictures are still made.
TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenIsOneErrorAndThePicturesStillShow) {
    fs::create_directories(root_ / "data");
    std::ofstream(cacheFolder()) << "a file where the folder should be";
    PictureDiskCache disk(cacheFolder());
    SpriteLibrary* lib = SpriteLibrary::current();
    LogCapture log;
    for (int w : {100, 60}) {
        std::shared_ptr<Sprite> s = lib->GetSized(kArt, w, w / 2, &disk);
        ASSERT_TRUE(s);
        EXPECT_TRUE(rendertest::Near(s->GetPixel(w / 4, w / 4), rendertest::kRed));
        lib->ReleaseSized(kArt, w, w / 2);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
