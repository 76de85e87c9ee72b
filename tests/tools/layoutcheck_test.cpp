// The layout check over a catalog of small fake levels: a text or piece under the gameplay
// interface or past the view fails at the screens where it is, the same thing beside it passes,
// and the list of open faults holds back what it lists and fails once a listed fault is mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Screen.h"
#include "tools/levelcheck/LayoutCheck.h"

namespace {

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

class LayoutCheckTest : public ::testing::Test {
protected:
    LayoutCheckTest() {
        options.overlayRoot = TRICKSET_TEST_DATA_DIR "/data/layoutcheck";
        // The phone the levels are made on, and a 19.5:9 desktop window: a phone view 10.15 wide.
        options.screens = {{1080, 1920, 0.0f, false}, {540, 1170, engine::Screen::kDefaultDpi, true}};
    }
    std::set<std::string> Run() {
        std::ostringstream out;
        status = levelcheck::CheckLayout(options, out);
        return Lines(out.str());
    }
    levelcheck::Options options;
    int status = -1;
};

TEST_F(LayoutCheckTest, WhatLiesUnderTheInterfaceOrPastTheViewFailsWhereItIs) {
    const std::set<std::string> expected = {
        "level 2 (LayoutTitleUnderBulb) at 1080x1920: the text 'Title' lies under the hint bulb",
        "level 2 (LayoutTitleUnderBulb) at 540x1170: the text 'Title' lies under the hint bulb",
        "level 4 (LayoutLowPiece) at 1080x1920: 'Piece' lies under the banner",
        "level 4 (LayoutLowPiece) at 540x1170: 'Piece' lies under the banner",
        // Inside the phone's 12.4 units of width, half a unit past the tall window's 10.15.
        "level 5 (LayoutWidePiece) at 540x1170: 'Piece' reaches 0.92 units past the view's right edge",
        "5 levels at 2 screens, 5 layout faults (0 more listed as open), 0 listed faults mended",
    };
    EXPECT_EQ(Run(), expected);  // the tidy level, its floor and the title beside the bulb pass
    EXPECT_EQ(status, 1);
}

TEST_F(LayoutCheckTest, ListedFaultsAreHeldBackUntilTheyAreMended) {
    const std::filesystem::path list = std::filesystem::path(::testing::TempDir()) / "open_layout_faults.txt";
    std::ofstream(list) << "# open\n"
                        << "level 4 (LayoutLowPiece) at 1080x1920: 'Piece' lies under the banner\n"
                        << "level 1 (LayoutTidy) at 1080x1920: 'Piece' lies under Skip\n";
    options.openLayoutFaults = list;
    options.screens.resize(1);
    options.level = 4;
    EXPECT_EQ(Run(), (std::set<std::string>{"1 levels at 1 screens, 0 layout faults (1 more listed as open), 0 listed faults mended"}));
    EXPECT_EQ(status, 0);  // level 1 was not measured, so its line is not judged

    options.level = 1;
    EXPECT_EQ(Run(), (std::set<std::string>{
                         "mended, take it off the list of open faults: level 1 (LayoutTidy) at 1080x1920: 'Piece' lies under Skip",
                         "1 levels at 1 screens, 0 layout faults (0 more listed as open), 1 listed faults mended"}));
    EXPECT_EQ(status, 1);
    std::filesystem::remove(list);
}

}  // namespace
