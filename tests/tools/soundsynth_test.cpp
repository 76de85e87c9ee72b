// A folder's clips may come from several recipe files (a level's own beside the shared one): a clip
// made by two recipes of one folder is an error, and the first recipe's clip is the one written.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/common/temp_env.h"
#include "tools/soundsynth/Synth.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundSynthFolders, AClipMadeByTwoRecipesOfOneFolderIsOneErrorAndTheFirstIsWritten) {
    testutil::TempDir temp;
    const auto recipe = [](const fs::path& file, double hz) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"({"clips": {"beep": {"segments": [{"wave": "sine", "from": )" << hz
                            << R"(, "duration": 0.05}]}}})";
    };
    const fs::path shared = temp.path() / "Gameplay" / "recipes.json";
    const fs::path own = temp.path() / "Gameplay" / "Level.recipes.json";
    const fs::path elsewhere = temp.path() / "Other" / "recipes.json";
    recipe(shared, 440);
    recipe(own, 880);
    recipe(elsewhere, 660);  // another folder's clip of that name is another file

    soundsynth::Options options;
    options.speech = false;
    std::ostringstream out, err;
    const soundsynth::Summary summary = soundsynth::Run({shared, own, elsewhere}, options, out, err);
    EXPECT_EQ(summary.errors, 1);
    EXPECT_EQ(summary.clips, 2);
    EXPECT_NE(err.str().find("Level.recipes.json: clip \"beep\" is already made by " + shared.string()), std::string::npos)
        << err.str();
    EXPECT_TRUE(fs::is_regular_file(temp.path() / "Gameplay" / "beep.wav"));
    EXPECT_TRUE(fs::is_regular_file(temp.path() / "Other" / "beep.wav"));

    // Run again: the written clip is the first recipe's, so it is left alone.
    std::ostringstream again, againErr;
    EXPECT_EQ(soundsynth::Run({shared, own, elsewhere}, options, again, againErr).written, 0);
}

}  // namespace
