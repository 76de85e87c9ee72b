// The game started on a data folder with one damaged file: it starts in its normal time, keeps or
// recovers the player's progress and says what is wrong in one error naming the file.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "sdk/analytics/AnalyticsSimulation.h"
#include "tests/common/temp_env.h"
#include "tools/harness/GameplayHarness.h"

namespace datafoldertest {
namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

constexpr int kEarlierLevel = 6;  // the store's previous save: its last good generation
constexpr int kLevel = 7;         // the store's latest save
constexpr const char* kStore = "keyvalues.json";
constexpr const char* kSettings = "settings.json";

/// The store's temporary file, named for the saving process (this one).
const char* StoreTemporaryName() {
    static const std::string name = KeyValueStore(".").tempPath().filename().string();
    return name.c_str();
}

struct DamageCase {
    const char* name;
    const char* file;  // the damaged file's name in the data folder
    std::function<void(const fs::path& file)> damage;
    int level;              // the stored level the started game reads
    const char* why;        // in the one error about the file; null: no error about it
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

void Replace(const fs::path& file, const std::string& text) {
    fs::remove_all(file);
    testutil::WriteFile(file, text);
}

void Link(const fs::path& file, const fs::path& target) {
    fs::remove_all(file);
    fs::create_symlink(target, file);
}

void Fifo(const fs::path& file) {
    fs::remove_all(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

void Directory(const fs::path& file) {
    fs::remove_all(file);
    fs::create_directories(file / "inside");
}

std::string Oversize(std::uintmax_t bytes) { return "{\"values\": {}, \"pad\": \"" + std::string(bytes, 'x') + "\"}"; }

class DamagedDataFolderTest : public ::testing::TestWithParam<DamageCase> {
protected:
    testutil::TempDir folder;
    fs::path victim = folder.path() / "victim.txt";

    void SetUp() override {
        // Two saves, so the folder holds the latest generation and the one before it.
        for (int level : {kEarlierLevel, kLevel}) {
            KeyValueStore store(folder.path());
            store.SetInt("levelNumber", level);
            store.SetString("name", "kept");
            ASSERT_TRUE(store.Save());
        }
        testutil::WriteFile(victim, "someone else's file");
        ::alarm(300);  // a start that hangs ends the suite instead of blocking it
    }
    void TearDown() override { ::alarm(0); }
};

TEST_P(DamagedDataFolderTest, TheGameStartsKeepsProgressAndSaysWhy) {
    const DamageCase& c = GetParam();
    const fs::path file = folder.path() / c.file;
    c.damage(file);

    const auto started = std::chrono::steady_clock::now();
    harness::GameplayConfig config;
    config.dataFolder = folder.path();
    harness::GameplayHarness h(config);
    h.Advance(2.0f);  // the store's own flush and the start-up's writes
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));

    EXPECT_EQ(h.storedLevel(), c.level);
    int about = 0;
    std::string found;
    for (const std::string& e : h.errors()) {
        if (e.find(c.file) == std::string::npos) continue;
        ++about;
        found = e;
    }
    if (c.why) {
        EXPECT_EQ(about, 1) << found;
        EXPECT_NE(found.find(c.why), std::string::npos) << found;
    } else {
        EXPECT_EQ(about, 0) << found;
    }
    EXPECT_EQ(testutil::ReadFile(victim), "someone else's file") << "nothing is written through a link";

    // What the game holds now reaches the disk and loads again without a word.
    engine::Prefs::SetInt("probe", 1);
    ASSERT_TRUE(engine::Prefs::Save());
    engine::LogCapture quiet;
    KeyValueStore again(folder.path());
    EXPECT_EQ(again.GetInt("levelNumber"), c.level);
    EXPECT_EQ(again.GetInt("probe"), 1);
    EXPECT_EQ(quiet.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDataFolderTest,
    ::testing::Values(
        DamageCase{"StoreFifo", kStore, Fifo, kEarlierLevel, "named pipe"},
        DamageCase{"StoreLinkedToADevice", kStore, [](const fs::path& f) { Link(f, "/dev/zero"); }, kEarlierLevel,
                   "is a device"},
        DamageCase{"StoreDirectory", kStore, Directory, kEarlierLevel, "is a directory"},
        DamageCase{"StoreOversize", kStore,
                   [](const fs::path& f) { Replace(f, Oversize(KeyValueStore::kMaxFileBytes)); }, kEarlierLevel,
                   "byte bound"},
        DamageCase{"StoreTruncated", kStore,
                   [](const fs::path& f) {
                       const std::string text = testutil::ReadFile(f);
                       Replace(f, text.substr(0, text.size() / 2));
                   },
                   kEarlierLevel, "not valid JSON"},
        DamageCase{"StoreBadUtf8InOneString", kStore,
                   [](const fs::path& f) {
                       std::string text = testutil::ReadFile(f);
                       text.replace(text.find("kept"), 4, "k\xff\xfe");
                       Replace(f, text);
                   },
                   kLevel, "'name'"},
        DamageCase{"StoreUnknownFormat", kStore,
                   [](const fs::path& f) { Replace(f, R"({"format": 2, "int": {"levelNumber": 99}})"); },
                   kEarlierLevel, "unknown layout"},
        DamageCase{"StoreDanglingLink", kStore, [](const fs::path& f) { Link(f, f.parent_path() / "gone.json"); },
                   kEarlierLevel, "link to nothing"},
        DamageCase{"LinkAtTheStoreTemporaryName", StoreTemporaryName(),
                   [](const fs::path& f) { Link(f, f.parent_path() / "victim.txt"); }, kLevel, nullptr},
        DamageCase{"DirectoryAtTheStoreTemporaryName", StoreTemporaryName(), Directory, kLevel,
                   "unique temporary names"},
        DamageCase{"SettingsFifo", kSettings, Fifo, kLevel, "named pipe"},
        DamageCase{"SettingsLinkedToADevice", kSettings, [](const fs::path& f) { Link(f, "/dev/zero"); }, kLevel,
                   "is a device"},
        DamageCase{"SettingsDirectory", kSettings, Directory, kLevel, "is a directory"},
        DamageCase{"SettingsOversize", kSettings,
                   [](const fs::path& f) { Replace(f, Oversize(engine::Settings::kMaxFileBytes)); }, kLevel,
                   "byte bound"},
        DamageCase{"AnalyticsFifo", sdk::analytics::AnalyticsSimulation::kFileName, Fifo, kLevel, "named pipe"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace datafoldertest
