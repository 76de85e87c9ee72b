// The device id: made once, kept in the key-value store, random per installation.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/common/temp_env.h"

using namespace engine;

namespace {

// Checks that DeviceId::Get makes an id on the first call, saves it in the given store and returns
// the same one from then on, also through a new store on the same folder. Each temporary folder
// stands for one installation.
TEST(DeviceId, StableAcrossReadsAndAFreshLoadOfTheStore) {
    testutil::TempDir dir;
    std::string id;
    {
        KeyValueStore store(dir.path());
        id = DeviceId::Get(store);
        EXPECT_TRUE(DeviceId::IsValid(id)) << id;
        EXPECT_EQ(DeviceId::Get(store), id);
        EXPECT_FALSE(store.dirty());  // saved at once, without the app's Save
    }
    KeyValueStore reloaded(dir.path());
    EXPECT_EQ(reloaded.GetString(DeviceId::kKey), id);
    EXPECT_EQ(DeviceId::Get(reloaded), id);
}

TEST(DeviceId, EachInstallationGetsItsOwn) {
    testutil::TempDir a, b;
    KeyValueStore storeA(a.path()), storeB(b.path());
    EXPECT_NE(DeviceId::Get(storeA), DeviceId::Get(storeB));
}

// A stored text that fails IsValid is replaced and reported. The second Get finds the new id, so
// the count of errors stays at 1.
TEST(DeviceId, MalformedStoredIdIsReplacedOnce) {
    testutil::TempDir dir;
    KeyValueStore store(dir.path());
    store.SetString(DeviceId::kKey, "not-an-id");
    LogCapture log;
    const std::string id = DeviceId::Get(store);
    EXPECT_TRUE(DeviceId::IsValid(id));
    EXPECT_EQ(DeviceId::Get(store), id);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Each refused text breaks one rule: upper case letters, 31 digits instead of 32, and a g at the
// end.
TEST(DeviceId, ValidityIs32LowerCaseHexDigits) {
    EXPECT_TRUE(DeviceId::IsValid("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(DeviceId::IsValid("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(DeviceId::IsValid("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(DeviceId::IsValid("0123456789abcdef0123456789abcdeg"));
}

TEST(DeviceId, ProcessWideStoreKeepsItInTheUserDataFolder) {
    testutil::TempDir dir;
    testutil::ScopedEnv dataDir("TRICKSET_DATA_DIR", dir.path().string());
    Prefs::Reset();
    const std::string id = DeviceId::Get();
    // Drops the store held in memory, so the next Get has to read the id from the file.
    Prefs::Reset();
    EXPECT_EQ(DeviceId::Get(), id);
    EXPECT_EQ(KeyValueStore(dir.path()).GetString(DeviceId::kKey), id);
    Prefs::Reset();
}

}  // namespace
