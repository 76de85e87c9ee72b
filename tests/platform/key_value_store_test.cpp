// Key-value store: kinds, persistence, damaged files and atomic saves.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <algorithm>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/common/temp_env.h"

using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// Writes, damages and reloads the store's file in a temporary folder and checks what the store
// makes of it. A typical test sets values, calls Save and then opens another KeyValueStore on the
// same folder, since a store reads the file only once, on its first access. From a damaged file
// the store keeps what it can or falls back on the last good copy, logs the loss and puts the
// damaged bytes aside. A LogCapture therefore has to be open before the first access, or the
// message is missed.
class KeyValueStoreTest : public ::testing::Test {
protected:
    testutil::TempDir dir;
    fs::path file() const { return dir.path() / KeyValueStore::kFileName; }
    // Writes a small valid file through the store itself.
    void SaveBaseline() {
        // Saves once only, so there is no last good copy yet and a test that damages this file
        // gets the defaults.
        KeyValueStore s(dir.path());
        s.SetInt("level", 7);
        s.SetString("name", "first");
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(s.Save());
    }
};

TEST_F(KeyValueStoreTest, EveryKindSurvivesSaveAndFreshLoad) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -1}, {"min", INT_MIN}, {"max", INT_MAX},
        {"key with spaces", 3}, {"", 4}, {"quote\"key", 5}, {"new\nline", 6}, {"ключ 🔑", 8},
    };
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f}, {"negzero", -0.0f}, {"tiny", 1e-38f}, {"denormal", 1e-45f},
        {"huge", FLT_MAX}, {"third", -1.0f / 3.0f}, {"inf", INFINITY}, {"-inf", -INFINITY},
    };
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""}, {"spaces", "  two  spaces  "}, {"quotes", "say \"hi\" and 'bye'"},
        {"newlines", "line1\nline2\r\n\tend"}, {"unicode", "héllo ✓ 🐱 日本"},
        {"backslash", "C:\\path\\file"}, {"nul", std::string("a\0b", 3)}, {"json", "{\"int\": 1}"},
    };
    {
        // The three tables and the extra key share no name, because setting a key again under
        // another kind would replace the first value.
        KeyValueStore s(dir.path());
        for (auto& [k, v] : ints) s.SetInt(k, v);
        for (auto& [k, v] : floats) s.SetFloat(k, v);
        for (auto& [k, v] : strings) s.SetString(k, v);
        // Kept out of the table because NAN is not equal to itself and the comparison below would
        // fail.
        s.SetFloat("nan", NAN);
        ASSERT_TRUE(s.Save());
    }
    LogCapture log;
    KeyValueStore s(dir.path());
    // No row holds 42, so a lost value cannot pass for a stored one.
    for (auto& [k, v] : ints) EXPECT_EQ(s.GetInt(k, 42), v) << k;
    for (auto& [k, v] : floats) {
        float got = s.GetFloat(k, 42.0f);
        EXPECT_EQ(got, v) << k;
        // -0.0f equals 0.0f, so only the sign bit shows that the minus survived.
        EXPECT_EQ(std::signbit(got), std::signbit(v)) << k;
    }
    for (auto& [k, v] : strings) EXPECT_EQ(s.GetString(k, "default"), v) << k;
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 0.0f)));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(KeyValueStoreTest, ReadingAnotherKindGivesTheDefault) {
    // Used on the store in memory and again on a fresh load, which must answer alike. No kind is
    // converted to another: the text "3" read as an int gives the default.
    auto check = [](const KeyValueStore& r) {
        EXPECT_EQ(r.GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(r.GetString("i", "d"), "d");
        EXPECT_EQ(r.GetInt("f", -1), -1);
        EXPECT_EQ(r.GetString("f", "d"), "d");
        EXPECT_EQ(r.GetInt("s", -1), -1);
        EXPECT_EQ(r.GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(r.GetInt("missing", 9), 9);
    };
    KeyValueStore s(dir.path());
    s.SetInt("i", 1);
    s.SetFloat("f", 2.0f);  // a whole number, so the file must not turn it into an int
    s.SetString("s", "3");
    check(s);
    ASSERT_TRUE(s.Save());
    // The kind is stored with the value.
    check(KeyValueStore(dir.path()));
}

// A key has one kind at a time. The old int must leave the file as well, since a key found under
// two kinds counts as a bad value on loading.
TEST_F(KeyValueStoreTest, SettingAnotherKindReplacesTheValue) {
    KeyValueStore s(dir.path());
    s.SetInt("k", 1);
    s.SetString("k", "text");
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "text");
    ASSERT_TRUE(s.Save());
    KeyValueStore r(dir.path());
    EXPECT_EQ(r.GetString("k"), "text");
    EXPECT_EQ(r.GetInt("k", -1), -1);
}

// Deletions have to reach the file too: the second store finds b and c but not a, and after
// DeleteAll and a save the third finds neither b nor c.
TEST_F(KeyValueStoreTest, HasAndDeletePersist) {
    {
        KeyValueStore s(dir.path());
        s.SetInt("a", 1);
        s.SetFloat("b", 2.0f);
        s.SetString("c", "");
        EXPECT_TRUE(s.HasKey("a"));
        EXPECT_TRUE(s.HasKey("c"));  // an empty text is still a value
        EXPECT_FALSE(s.HasKey("z"));
        s.DeleteKey("a");
        s.DeleteKey("z");  // absent: nothing happens
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_EQ(s.GetInt("a", 5), 5);
        ASSERT_TRUE(s.Save());
    }
    {
        KeyValueStore s(dir.path());
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_TRUE(s.HasKey("b"));
        EXPECT_TRUE(s.HasKey("c"));
        s.DeleteAll();
        EXPECT_FALSE(s.HasKey("b"));
        ASSERT_TRUE(s.Save());
    }
    KeyValueStore s(dir.path());
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey("c"));
}

// A write before any read must not start from an empty store and wipe the file's other keys.
TEST_F(KeyValueStoreTest, WriteBeforeFirstReadKeepsStoredKeys) {
    SaveBaseline();
    KeyValueStore s(dir.path());
    s.SetInt("other", 1);
    ASSERT_TRUE(s.Save());
    KeyValueStore r(dir.path());
    EXPECT_EQ(r.GetInt("level"), 7);
    EXPECT_EQ(r.GetInt("other"), 1);
}

// The file is written after the store is constructed. Had the constructor read the folder, it
// would have found nothing and the level would be the default.
TEST_F(KeyValueStoreTest, FileIsReadOnFirstAccessNotAtConstruction) {
    KeyValueStore s(dir.path());
    SaveBaseline();
    EXPECT_EQ(s.GetInt("level"), 7);
}

// Save returns true when there is nothing to write, so a caller cannot take true to mean that a
// file exists.
TEST_F(KeyValueStoreTest, SavesOnlyWhenSomethingChanged) {
    KeyValueStore s(dir.path());
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(fs::exists(file())) << "nothing was set, nothing should be written";
    s.SetInt("level", 7);
    EXPECT_TRUE(s.dirty());
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.dirty());

    s.SetInt("level", 7);    // same value
    s.DeleteKey("missing");  // nothing to delete
    EXPECT_FALSE(s.dirty());
    // Replace the file behind the store's back: a save without changes must not rewrite it.
    testutil::WriteFile(file(), "marker");
    EXPECT_TRUE(s.Save());
    // No save would write this text, so finding it shows that the file was left alone.
    EXPECT_EQ(testutil::ReadFile(file()), "marker");
}

// One way to damage a file: make gets the valid text and returns the damaged one. It is a plain
// function pointer, so the lambdas given for it cannot capture anything.
struct DamagedCase {
    const char* name;
    std::string (*make)(const std::string& valid);
};

// gtest finds this overload by the argument's type and prints the name instead of the bytes of the
// struct.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter that TEST_P needs to the folder and helpers of the plain fixture.
class DamagedFileTest : public KeyValueStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, ReadsDefaultsWithOneErrorAndKeepsTheFileAside) {
    SaveBaseline();
    const std::string damaged = GetParam().make(testutil::ReadFile(file()));
    testutil::WriteFile(file(), damaged);

    LogCapture log;
    KeyValueStore s(dir.path());
    EXPECT_EQ(s.GetInt("level", -1), -1);
    EXPECT_EQ(s.GetString("name", "d"), "d");
    EXPECT_FALSE(s.HasKey("level"));
    s.GetInt("again");  // loading happens once
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // Counts lines of every level, so the one error may not come with a warning or a note beside
    // it.
    EXPECT_EQ(log.lines().size(), 1u);

    fs::path aside = file();
    aside += ".corrupt";
    EXPECT_EQ(testutil::ReadFile(aside), damaged) << "the damaged bytes must be kept";

    // The store goes on working: a new save gives a clean file.
    s.SetInt("level", 2);
    ASSERT_TRUE(s.Save());
    LogCapture quiet;
    EXPECT_EQ(KeyValueStore(dir.path()).GetInt("level"), 2);
    EXPECT_EQ(quiet.Count(LogLevel::Error), 0);
}

// OverTheSizeBound takes off the closing brace and newline, adds kMaxFileBytes spaces and puts
// them back. The result is still valid JSON, so only its size can get it refused. The names become
// parts of test names, where gtest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"Garbage", [](const std::string&) { return std::string("\x01\xff not a store \x7f"); }},
        DamagedCase{"Truncated", [](const std::string& v) { return v.substr(0, v.size() / 2); }},
        DamagedCase{"TruncatedAtLastBrace", [](const std::string& v) { return v.substr(0, v.rfind('}')); }},
        DamagedCase{"Empty", [](const std::string&) { return std::string(); }},
        DamagedCase{"NotAnObject", [](const std::string&) { return std::string("[1, 2, 3]"); }},
        DamagedCase{"WrongFormat", [](const std::string&) {
            return std::string(R"({"format": 2, "int": {"level": 7}})");
        }},
        DamagedCase{"OverTheSizeBound", [](const std::string& v) {
            return v.substr(0, v.size() - 2) + std::string(KeyValueStore::kMaxFileBytes, ' ') + "}\n";
        }}),
    [](const auto& info) { return std::string(info.param.name); });

// One bad value among good ones loses only itself; the file is copied aside and written back clean.
// Every file holds the good values level = 7 (int), volume = 0.5 (float) and name = "kept" (text).
TEST_F(KeyValueStoreTest, BadValuesLoseOnlyThemselves) {
    // The three texts are the JSON objects of the file's sections, and errors is one for each bad
    // value in them.
    struct Case { const char* name; std::string ints, floats, strings; int errors; };
    // 4294967296 is 2 to the 32nd and too big for an int. 1e39 fits a double but not a float,
    // which ends near 3.4e38. The bytes C3 28 are not UTF-8, because C3 needs a continuation byte
    // after it.
    const std::vector<Case> cases = {
        {"IntAsText", R"({"level": 7, "SessionCount": "41"})", R"({"volume": 0.5})", R"({"name": "kept"})", 1},
        {"IntOutOfRange", R"({"level": 7, "big": 4294967296})", R"({"volume": 0.5})", R"({"name": "kept"})", 1},
        {"IntAsFraction", R"({"level": 7, "half": 4.5})", R"({"volume": 0.5})", R"({"name": "kept"})", 1},
        {"FloatOverflowsFloat", R"({"level": 7})", R"({"volume": 0.5, "far": 1e39})", R"({"name": "kept"})", 1},
        {"FloatAsUnknownText", R"({"level": 7})", R"({"volume": 0.5, "loud": "very"})", R"({"name": "kept"})", 1},
        {"TextAsNumber", R"({"level": 7})", R"({"volume": 0.5})", R"({"name": "kept", "title": 5})", 1},
        {"TextAsDeepList", R"({"level": 7})", R"({"volume": 0.5})", R"({"name": "kept", "t": [[[[[]]]]]})", 1},
        {"KeyUnderTwoKinds", R"({"level": 7})", R"({"volume": 0.5})", R"({"name": "kept", "level": "seven"})", 1},
        {"FloatBeyondADouble", R"({"level": 7})", R"({"volume": 0.5, "far": 1e400})", R"({"name": "kept"})", 1},
        {"IntBeyondADouble", R"({"level": 7, "big": -1)" + std::string(400, '9') + R"(})", R"({"volume": 0.5})", R"({"name": "kept"})", 1},
        {"TextNotUtf8", R"({"level": 7})", R"({"volume": 0.5})", "{\"name\": \"kept\", \"t\": \"\xc3\x28\"}", 1},
        {"TwoBadValues", R"({"level": 7, "a": null, "b": true})", R"({"volume": 0.5})", R"({"name": "kept"})", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own folder, since a copy put aside by an earlier case would push the
        // next one to a numbered name.
        testutil::TempDir d;
        const fs::path path = d.path() / KeyValueStore::kFileName;
        // Doubled braces are how fmt writes a literal brace; the single pairs take the three
        // sections.
        const std::string text = fmt::format(R"({{"format": 1, "int": {}, "float": {}, "string": {}}})", c.ints,
                                             c.floats, c.strings);
        testutil::WriteFile(path, text);
        LogCapture log;
        KeyValueStore s(d.path());
        // For KeyUnderTwoKinds this also shows which one wins: the int stays and the text under
        // the same key is dropped.
        EXPECT_EQ(s.GetInt("level"), 7);
        EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.5f);
        EXPECT_EQ(s.GetString("name"), "kept");
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(testutil::ReadFile(d.path() / "keyvalues.json.corrupt"), text) << "the damaged bytes are kept";
        // Nothing was set here. Dropping a bad value counts as a change by itself, or Save would
        // skip the write and the bad value would be reported again on the next load.
        EXPECT_TRUE(s.dirty());
        ASSERT_TRUE(s.Save());
        LogCapture quiet;
        KeyValueStore again(d.path());
        EXPECT_EQ(again.GetInt("level"), 7);
        EXPECT_EQ(again.GetString("name"), "kept");
        EXPECT_EQ(quiet.Count(LogLevel::Error), 0) << "the saved file is clean";
    }
}

// The list has two elements but gives one error, because the section is refused as a whole.
TEST_F(KeyValueStoreTest, SectionOfTheWrongShapeLosesOnlyThatSection) {
    testutil::WriteFile(file(), R"({"format": 1, "int": {"level": 7}, "float": [1, 2], "string": {"name": "kept"}})");
    LogCapture log;
    KeyValueStore s(dir.path());
    EXPECT_EQ(s.GetInt("level"), 7);
    EXPECT_EQ(s.GetString("name"), "kept");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(KeyValueStoreTest, GoodValuesBesideAWrongTypeSurvive) {
    // There is no float section, and that is not an error: the single message below is about
    // SessionCount.
    testutil::WriteFile(file(), R"({"format": 1, "int": {"level": 12, "SessionCount": "41", "PrivacyAccepted": 1},
                                    "string": {"name": "kept"}})");
    LogCapture log;
    KeyValueStore s(dir.path());
    EXPECT_EQ(s.GetInt("level"), 12);
    EXPECT_EQ(s.GetInt("PrivacyAccepted"), 1);
    EXPECT_EQ(s.GetString("name"), "kept");
    EXPECT_EQ(s.GetInt("SessionCount", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("SessionCount", LogLevel::Error));
}

TEST_F(KeyValueStoreTest, SecondDamageKeepsTheFirstCopy) {
    // The first two texts cannot be parsed at all and the third has one bad value. Both sorts of
    // damage are put aside under the same series of names.
    const std::vector<std::string> damages = {"first damage", "second damage", R"({"format": 1, "int": {"a": "b"}})"};
    for (const auto& d : damages) {
        testutil::WriteFile(file(), d);
        LogCapture log;
        // The answer does not matter; the call makes the store load, and loading is what puts the
        // damaged file aside.
        KeyValueStore(dir.path()).HasKey("a");
    }
    EXPECT_EQ(testutil::ReadFile(dir.path() / "keyvalues.json.corrupt"), damages[0]);
    EXPECT_EQ(testutil::ReadFile(dir.path() / "keyvalues.json.corrupt.2"), damages[1]);
    EXPECT_EQ(testutil::ReadFile(dir.path() / "keyvalues.json.corrupt.3"), damages[2]);
}

// With a bound of N the loop damages the file N + 2 times. The copies of damage 1 and 2 are
// dropped and the others move down, so the name without a number holds damage 3 and the number N
// holds damage N + 2.
TEST_F(KeyValueStoreTest, DamagedCopiesStayBoundedAndTheNewestIsKept) {
    for (int n = 1; n <= KeyValueStore::kMaxDamagedCopies + 2; ++n) {
        testutil::WriteFile(file(), fmt::format("damage {}", n));
        LogCapture log;
        KeyValueStore(dir.path()).HasKey("a");
    }
    const int last = KeyValueStore::kMaxDamagedCopies;
    EXPECT_EQ(testutil::ReadFile(dir.path() / fmt::format("keyvalues.json.corrupt.{}", last)),
              fmt::format("damage {}", last + 2));
    EXPECT_EQ(testutil::ReadFile(dir.path() / "keyvalues.json.corrupt"), "damage 3") << "the two oldest made way";
    EXPECT_FALSE(fs::exists(dir.path() / fmt::format("keyvalues.json.corrupt.{}", last + 1)));
}

// A save replaces the file only after keeping it as the last good generation, which a damaged
// file is then read from; a damaged file never becomes the last good one.
TEST_F(KeyValueStoreTest, DamagedFileIsReadFromTheLastGoodGeneration) {
    // The first save writes 5; the second keeps that file as the last good copy and writes 6.
    // Damage to the newest file therefore brings back 5, not 6.
    for (int level : {5, 6}) {
        KeyValueStore s(dir.path());
        s.SetInt("level", level);
        ASSERT_TRUE(s.Save());
    }
    testutil::WriteFile(file(), "{\"format\": 1, \"int\": {\"lev");
    {
        LogCapture log;
        KeyValueStore s(dir.path());
        EXPECT_EQ(s.GetInt("level"), 5);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("last good copy", LogLevel::Error));
        EXPECT_TRUE(s.saveRequested()) << "the recovered values are written back at once";
        ASSERT_TRUE(s.Save());
    }
    LogCapture quiet;
    // Now read without an error, so the recovered value has reached the main file.
    EXPECT_EQ(KeyValueStore(dir.path()).GetInt("level"), 5);
    EXPECT_EQ(quiet.Count(LogLevel::Error), 0);
}

// What loads can be saved: growth past the bound is refused at the write that causes it, and a
// compact file just under the bound that would be over it indented is saved compact.
TEST_F(KeyValueStoreTest, WritesAreBoundedSoWhatLoadsCanBeSaved) {
    SaveBaseline();
    {
        KeyValueStore s(dir.path());
        LogCapture log;
        // The text alone is as long as the whole file may be, so with its key and braces it cannot
        // fit. The refused call leaves neither a key nor a pending change.
        s.SetString("huge", std::string(KeyValueStore::kMaxFileBytes, 'x'));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_FALSE(s.HasKey("huge"));
        EXPECT_FALSE(s.dirty());
        // A refusal must not block later writes that do fit.
        s.SetString("name", "second");
        EXPECT_TRUE(s.Save());
    }
    std::string ints;
    // An entry takes 12 bytes with its comma, so 80000 of them make 959999 bytes. Indenting would
    // add a line break and spaces to each.
    for (int n = 0; n < 80000; ++n) ints += fmt::format("{}\"k{:06}\":{}", n ? "," : "", n, n % 10);
    const std::string compact = R"({"format":1,"int":{)" + ints + "}}";
    ASSERT_LT(compact.size(), KeyValueStore::kMaxFileBytes);
    testutil::WriteFile(file(), compact);
    LogCapture log;
    KeyValueStore s(dir.path());
    // The last entry holds 79999 % 10 = 9, so the file was read to its end.
    EXPECT_EQ(s.GetInt("k079999"), 9);
    s.SetInt("k000000", 5);
    EXPECT_TRUE(s.Save());
    EXPECT_LE(fs::file_size(file()), KeyValueStore::kMaxFileBytes);
    EXPECT_EQ(KeyValueStore(dir.path()).GetInt("k000000"), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(KeyValueStoreTest, SaveInterruptedBeforeRenameLeavesPreviousFile) {
    SaveBaseline();
    const std::string before = testutil::ReadFile(file());
    {
        KeyValueStore s(dir.path());
        s.SetInt("level", 8);
        s.SetBeforeRenameHook([] { return false; });  // "crash" after the temp file is complete
        LogCapture log;
        EXPECT_FALSE(s.Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(s.dirty()) << "the change stays pending for a later save";
    }
    EXPECT_EQ(testutil::ReadFile(file()), before);
    // The path comes from another store object, so two stores on one folder must agree on the
    // temporary name within a process.
    EXPECT_TRUE(fs::exists(KeyValueStore(dir.path()).tempPath()));

    LogCapture log;
    KeyValueStore r(dir.path());
    EXPECT_EQ(r.GetInt("level"), 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a leftover temporary file is not an error";
}

TEST_F(KeyValueStoreTest, HalfWrittenTemporaryFileIsIgnored) {
    SaveBaseline();
    KeyValueStore s(dir.path());
    testutil::WriteFile(s.tempPath(), "{\"format\": 1, \"int\": {\"lev");
    LogCapture log;
    EXPECT_EQ(s.GetInt("level"), 7);
    s.SetInt("level", 9);
    ASSERT_TRUE(s.Save());  // the stale temporary file is simply overwritten
    EXPECT_EQ(KeyValueStore(dir.path()).GetInt("level"), 9);
    // A completed save renames the temporary file to the real name, so none is left.
    EXPECT_FALSE(fs::exists(s.tempPath()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Two games saving into one folder at once (two windows, or test runs side by side) each complete
// every save: neither removes nor renames the other's half-written file.
TEST_F(KeyValueStoreTest, TwoProcessesSavingAtOnceBothSucceed) {
    constexpr int kSaves = 100;
    // Returns the number of failed saves. The value changes in each round, because a store without
    // changes would skip the write and test nothing.
    const auto saveMany = [&](const char* key) {
        KeyValueStore s(dir.path());
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
            s.SetInt(key, i);
            if (!s.Save()) ++failed;
        }
        return failed;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit so that it neither runs the rest of the tests nor removes the
    // folder both processes use. Its failures travel in the exit status, which keeps 8 bits:
    // without a cap, 256 failures would read as 0.
    if (child == 0) _exit(std::min(saveMany("child"), 100));
    const int parentFailed = saveMany("parent");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended normally, so a crash has to stop the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process's failed saves";
    EXPECT_EQ(parentFailed, 0);
    LogCapture log;
    KeyValueStore r(dir.path());
    // Either key is enough, since the process that saves last may replace the file without having
    // seen the other's key.
    EXPECT_TRUE(r.HasKey("parent") || r.HasKey("child"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the file left is whole";
}

TEST_F(KeyValueStoreTest, UnwritableFolderLogsOneErrorAndKeepsChanges) {
    // A plain file in place of the parent folder makes creating the folder fail for any user,
    // while missing permissions would not stop root.
    testutil::WriteFile(dir.path() / "blocker", "a file where the folder should be");
    KeyValueStore s(dir.path() / "blocker" / "data");
    s.SetInt("level", 3);
    LogCapture log;
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.GetInt("level"), 3);
}

TEST_F(KeyValueStoreTest, CreatesMissingFolderOnSave) {
    // Two levels are missing, so Save has to create the parent folder as well.
    KeyValueStore s(dir.path() / "a" / "b");
    s.SetString("k", "v");
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(KeyValueStore(dir.path() / "a" / "b").GetString("k"), "v");
}

}  // namespace
