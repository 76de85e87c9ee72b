// OpenURL: which schemes are opened, recording instead of launching, mailto URLs, and the search
// for the program that opens links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/LinkLauncher.h"

using namespace engine;

namespace {

// googletest builds a new fixture, and with it a new Engine, for every test and does so before
// SetUp. The Engine is therefore alive whenever SetUp and opened() dereference
// Application::system().
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override { Application::system()->recordUrlsOnly = true; }  // never a browser
    const std::vector<std::string>& opened() { return Application::system()->openedUrls; }
    Engine engine;
};

TEST_F(OpenUrlTest, OnlyWebAndMailUrlsAreOpened) {
    struct Case { const char* url; bool opened; };
    const std::vector<Case> cases = {
        {"https://velmora.example/privacy", true},
        {"http://velmora.example/", true},
        {"HTTPS://VELMORA.EXAMPLE/", true},
        {"mailto:feedback@velmora.example?subject=Hi&body=", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"ftp://velmora.example/", false},
        {"intent://scan#Intent;end", false},
        {"http:velmora.example", false},
        {"velmora.example", false},
        {"", false},
        {"https://velmora.example/a b", false},
        {"https://velmora.example/\nX", false},
    };
    // Collects the accepted URLs in table order. The comparison after the loop is on the whole
    // list, so a refused URL must leave no entry, and an accepted one must be recorded once and
    // unchanged: the upper-case HTTPS case keeps its capitals.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A new capture per case limits the count to the errors of this one URL.
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        EXPECT_EQ(log.Count(LogLevel::Error), c.opened ? 0 : 1);
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(opened(), expected);
}

// Spaces become %20 rather than a plus, which mail programs show literally. Escaping works on
// bytes, so the two UTF-8 bytes C3 A9 give %C3%A9. The plus in the address stays, while the one in
// the subject becomes %2B.
TEST_F(OpenUrlTest, MailtoUrlEscapesSubjectAndBodyWithPercentTwenty) {
    struct Case { const char* address; const char* subject; const char* body; const char* url; };
    const std::vector<Case> cases = {
        {"feedback@velmora.example", "User Feedback [1.0] - Trickset", "",
         "mailto:feedback@velmora.example?subject=User%20Feedback%20%5B1.0%5D%20-%20Trickset&body="},
        {"a.b+tag@velmora.example", "1+1=2 & caf\xC3\xA9", "line one\nline two",
         "mailto:a.b+tag@velmora.example?subject=1%2B1%3D2%20%26%20caf%C3%A9&body=line%20one%0Aline%20two"},
    };
    for (const auto& c : cases) {
        const std::string url = Application::MailtoUrl(c.address, c.subject, c.body);
        EXPECT_EQ(url, c.url);
        // The built URL must also pass the filter of OpenURL, which refuses a raw space or
        // newline.
        EXPECT_TRUE(Application::OpenURL(url));
    }
}

TEST_F(OpenUrlTest, MailtoUrlDropsAnAddressThatWouldBreakTheUrl) {
    for (const char* address : {"", "a@b.example?cc=evil@x.example", "a b@x.example", "a@b.example&body=x"}) {
        SCOPED_TRACE(address);
        LogCapture log;
        // The address is dropped as a whole, not cut at the bad character, and the mail can still
        // be written. Leaving out the body argument gives an empty body field.
        EXPECT_EQ(Application::MailtoUrl(address, "Hi"), "mailto:?subject=Hi&body=");
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

// Uses TEST instead of the fixture, so no Engine is created here and recordUrlsOnly is not set. A
// refused scheme keeps the test from launching a program.
TEST(OpenUrlWithoutEngine, StillRefusesAndLaunchesNothingHeadless) {
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace

// A desktop without the launcher opens nothing though SDL reports success: the launcher is looked
// for on PATH first.
TEST(LinkLauncherTest, FindsOnlyAnExecutableProgramInAFolderOfThePath) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "link_launcher_test";
    // The folder name is fixed, so leftovers of a run that stopped before its cleanup are cleared
    // first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "bin");
    // The stream is a temporary that closes at the end of its statement, so the file is written
    // before its permissions change.
    const auto make = [&](const char* name, std::filesystem::perms perms) {
        std::ofstream(dir / "bin" / name) << "#!/bin/sh\n";
        std::filesystem::permissions(dir / "bin" / name, perms);
    };
    make("opener", std::filesystem::perms::owner_all);
    make("plain", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string bin = (dir / "bin").string();
    // The path holds folders separated by colons, as PATH does. For "bin/opener" the joined file
    // exists and is executable, so the expected false shows that a slash in the name is refused.
    struct Case { const char* program; std::string path; bool found; };
    const Case cases[] = {
        {"opener", bin, true},
        {"opener", "/nowhere:" + bin + ":/elsewhere", true},
        {"plain", bin, false},           // not executable
        {"missing", bin, false},
        {"opener", "", false},           // an empty PATH is the current folder only
        {"opener", "/nowhere", false},
        {"bin/opener", dir.string(), false},  // a name, not a path
        {"", bin, false},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkLauncher::FoundOnPath(c.program, c.path), c.found) << c.program << " in " << c.path;
    std::filesystem::remove_all(dir);
}

