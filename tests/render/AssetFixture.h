#pragma once
// RenderTest with a scratch assets folder, for tests that load art from files.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/data/Resources.h"
#include "engine/render/gl/ImageFile.h"
#include "tests/render/RenderFixture.h"

namespace rendertest {

namespace fs = std::filesystem;

/// RenderTest with a scratch assets folder.
class AssetTest : public RenderTest {
protected:
    void SetUp() override {
        if (const char* env = std::getenv("TRICKSET_ASSETS_DIR")) savedEnv_ = env;
        unsetenv("TRICKSET_ASSETS_DIR");
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() / fmt::format("trickset-render-{}-{}", getpid(), counter++);
        fs::create_directories(root_ / "Sprites");
        Resources::SetRoot(root_);
        RenderTest::SetUp();
    }
    void TearDown() override {
        RenderTest::TearDown();
        Resources::SetRoot({});
        std::error_code ec;
        fs::remove_all(root_, ec);
        if (savedEnv_) setenv("TRICKSET_ASSETS_DIR", savedEnv_->c_str(), 1);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    /// A w x h PNG: left half red, right half blue.
    void WriteHalvesPng(const std::string& relative, int w, int h) {
        gl::Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.SetPixel(x, y, x < w / 2 ? rendertest::kRed : rendertest::kBlue);
        ASSERT_TRUE(gl::SavePng(img, (root_ / relative).string()));
    }

    fs::path root_;

private:
    std::optional<std::string> savedEnv_;
};

}  // namespace rendertest
