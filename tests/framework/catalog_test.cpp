// The level catalog and the service object's level table: building, numbering, look-ups, the
// last-page index, loading from data, and the records' cached resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Text.h"
#include "framework/catalog/CatalogTypes.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tests/common/temp_env.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using Velmora::Core::ServiceManager;
using Velmora::Trickset::GameBase;
using Velmora::Trickset::PlayerPrefsManager;

// INT_MIN stays clear of the negative numbers that the cases use as real entries, such as -4, and
// Numbers() reports a null record with the same value.
constexpr int kEmpty = INT_MIN;  // an empty catalog slot

// Only the number and the level path are set; the hint and widget paths keep their defaults, so
// records built from these entries suit numbering and look-up tests, not loading.
std::shared_ptr<LevelDefinition> Entry(int number, const std::string& path) {
    auto d = std::make_shared<LevelDefinition>();
    d->levelNumber = number;
    d->levelNamePath = path;
    return d;
}

/// A catalog whose entry i has the given number and the level path "L<i>" (kEmpty: no entry).
std::shared_ptr<LevelCatalog> MakeCatalog(const std::vector<int>& numbers) {
    auto catalog = std::make_shared<LevelCatalog>();
    // An empty slot is pushed as null instead of being left out, so later entries keep their
    // index: {kEmpty, 0} gives null at 0 and "L1" at 1.
    for (size_t i = 0; i < numbers.size(); ++i)
        catalog->levels.push_back(numbers[i] == kEmpty ? nullptr : Entry(numbers[i], "L" + std::to_string(i)));
    return catalog;
}

/// The framework fixture with the catalog test data as the assets folder and a service object.
class CatalogTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Both registrations come before the test body, because the tests that load from data
        // create prefabs and catalogs out of files that name their types.
        engine::RegisterRenderTypes();
        RegisterCatalogTypes();
        engine::Resources::SetRoot(TRICKSET_TEST_DATA_DIR "/data/catalog");
    }
    /// The stored service object, made on first use (tests of service objects from data make
    /// theirs first instead).
    ServiceManager* Service() {
        // The object is not created in SetUp, so a test that instantiates its own service from a
        // prefab does not find one already there.
        if (!service) service = ServiceManager::instance();
        return service;
    }
    /// Points the service at a catalog and rebuilds the table.
    void UseCatalog(const std::vector<int>& numbers) {
        // Calling Service() here also fills the service field, which the next line and the test
        // bodies then use directly. The rebuild must be forced: creating the object has already
        // built a table, and an unforced call would keep it.
        Service()->levelCatalog = engine::AssetRef<LevelCatalog>(MakeCatalog(numbers), "");
        service->EnsureLevelDataInitialized(true);
    }
    static std::vector<int> Numbers(const std::vector<std::shared_ptr<LevelsData>>& records) {
        std::vector<int> out;
        // A null record becomes kEmpty rather than being dropped, so a comparison also checks
        // where the gaps are, as in {4, kEmpty, 3}.
        for (const auto& r : records) out.push_back(r ? r->LevelNumber : kEmpty);
        return out;
    }

    // Null until Service() or UseCatalog() has run; a test may use the field directly only after
    // one of them.
    ServiceManager* service = nullptr;
};

// ---- the catalog ----

TEST(LevelCatalogTest, RuntimeDataSkipsEmptyEntriesAndNumbersByPosition) {
    struct Case {
        std::vector<int> numbers;
        std::vector<int> built;
    };
    // A number below 1 is replaced by the entry's one-based slot, and empty slots still count as
    // slots: in {kEmpty, 0, -4, 9} the 0 sits in slot 2 and the -4 in slot 3, giving {2, 3, 9}.
    // Duplicates pass through unchanged, as {5, 5} shows; they are reported when the service
    // builds its table.
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}},
        {{kEmpty, 0, -4, 9}, {2, 3, 9}},
        {{5, 5}, {5, 5}},
        {{kEmpty, kEmpty}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (const auto& r : MakeCatalog(c.numbers)->BuildRuntimeData()) got.push_back(r->LevelNumber);
        EXPECT_EQ(got, c.built);
    }
}

TEST(LevelCatalogTest, RecordCopiesTheEntryWithoutResources) {
    LevelDefinition d;
    d.levelNumber = 12;
    d.levelNamePath = "Prefabs/Level12";
    d.hintsPath = "Sprites/hints/Hint12";
    d.widgetsPath = "Sprites/Widgets/Widget12";
    auto r = d.ToLevelsData();
    EXPECT_EQ(r->LevelNumber, 12);
    EXPECT_EQ(r->LevelNamePath, d.levelNamePath);
    EXPECT_EQ(r->HintsPath, d.hintsPath);
    EXPECT_EQ(r->WidgetsPath, d.widgetsPath);
    // The three references stay empty although all the paths are set, since loading is left to the
    // record's Resolve calls.
    EXPECT_FALSE(r->LevelTemplate);
    EXPECT_FALSE(r->HintSprite);
    EXPECT_FALSE(r->WidgetSprite);
}

TEST(LevelCatalogTest, FallbackPathsCountNumbersBelowTwoAsOne) {
    struct Case {
        int number;
        const char* suffix;
    };
    // The values sit on both sides of the limit: -3, 0 and 1 share the suffix "1", 2 is the first
    // to keep its own number, and 250 shows that large numbers are written out in full.
    for (const Case c : {Case{-3, "1"}, Case{0, "1"}, Case{1, "1"}, Case{2, "2"}, Case{250, "250"}}) {
        LevelDefinition d;
        d.levelNumber = c.number;
        d.SetFallbackResourcePathsFromLevelNumber();
        EXPECT_EQ(d.levelNamePath, std::string("Prefabs/Level") + c.suffix);
        EXPECT_EQ(d.hintsPath, std::string("Sprites/hints/Hint") + c.suffix);
        EXPECT_EQ(d.widgetsPath, std::string("Sprites/Widgets/Widget") + c.suffix);
    }
}

// ---- look-ups ----

struct Query {
    // The argument for GetLevelData: matched against the records' numbers first, then taken as a
    // one-based position in the table.
    int level;
    int recordIndex;    // index into levelsData, -1 for nothing
    const char* error;  // the one error line expected, or nullptr
};

struct TableCase {
    const char* name;
    std::vector<int> numbers;
    // Records in the built table, not catalog slots: {kEmpty, 0, 0} has three slots but a count of
    // 2.
    int count;
    int duplicateErrors;
    std::vector<Query> queries;
};

class LevelTableTest : public CatalogTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(LevelTableTest, LooksUpByNumberThenByPosition) {
    const TableCase& c = GetParam();
    {
        // This capture ends with its block, so errors from building the table are counted apart
        // from those of the queries, which each get a fresh capture.
        engine::LogCapture log;
        UseCatalog(c.numbers);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.duplicateErrors);
    }
    EXPECT_EQ(service->LevelsCount(), c.count);
    // The static count must agree with the service's own, since both describe the same table.
    EXPECT_EQ(GameBase::levelsCount(), c.count);
    for (const Query& q : c.queries) {
        engine::LogCapture log;
        std::shared_ptr<LevelsData> got = service->GetLevelData(q.level);
        if (q.recordIndex < 0) {
            EXPECT_EQ(got, nullptr) << "level " << q.level;
        } else {
            // A fatal check, because the next line indexes the vector and would read past its end
            // if the table came out too short.
            ASSERT_LT(q.recordIndex, static_cast<int>(service->levelsData.size()));
            // The pointers are compared, not the contents: with {5, 5} both records carry the same
            // number, and only identity shows which one was returned.
            EXPECT_EQ(got, service->levelsData[q.recordIndex]) << "level " << q.level;
        }
        if (q.error) {
            // Counts lines of every severity, so an extra warning or info line fails the query
            // too.
            ASSERT_EQ(log.lines().size(), 1u) << "level " << q.level;
            EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
            EXPECT_EQ(log.lines()[0].text, q.error);
        } else {
            EXPECT_TRUE(log.lines().empty()) << "level " << q.level;
        }
    }
}

// In OneTwoTen, 10 matches the number of the record at index 2; 3 matches no number and falls back
// to the third position, the same record; 4 matches neither and fails. In DuplicateFive, 5 gives
// the first of the two records, while 2 reaches the second by position. In
// EmptySlotsKeepTheirPositions the records are numbered 2 and 3 but stand at indexes 0 and 1, so 2
// is found by number at index 0, although position 2 would be index 1, and 1 falls back to index
// 0.
INSTANTIATE_TEST_SUITE_P(
    Catalogs, LevelTableTest,
    ::testing::Values(
        TableCase{"AllNumbersZero", {0, 0, 0}, 3, 0, {{1, 0, nullptr}, {2, 1, nullptr}, {3, 2, nullptr}}},
        TableCase{"DuplicateFive",
                  {5, 5},
                  2,
                  1,
                  {{5, 0, nullptr}, {2, 1, nullptr}, {1, 0, nullptr}}},
        TableCase{"OneTwoTen",
                  {1, 2, 10},
                  3,
                  0,
                  {{10, 2, nullptr},
                   {3, 2, nullptr},
                   {4, -1, "Invalid level number 4. Available levels: 3."},
                   {0, -1, "Invalid level number 0. Level numbers start from 1."},
                   {-2, -1, "Invalid level number -2. Level numbers start from 1."}}},
        TableCase{"EmptySlotsKeepTheirPositions",
                  {kEmpty, 0, 0},
                  2,
                  0,
                  {{2, 0, nullptr}, {3, 1, nullptr}, {1, 0, nullptr}}},
        TableCase{"NoEntries", {}, 0, 0, {{1, -1, "Level data is not initialized."}}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(CatalogTest, DuplicateErrorNamesTheNumber) {
    engine::LogCapture log;
    // The two fives are not neighbours, so the check has to cover the whole table and not just
    // adjacent records.
    UseCatalog({5, 3, 5});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Duplicate level number detected: 5. Fix LevelCatalog entries to keep numbers unique.");
}

TEST_F(CatalogTest, LastPageIndexIsStoredWhenTheTableIsBuilt) {
    struct Case {
        int records;
        int pageCount;
    };
    // A page holds 16 records and the index is zero-based, so the value is (records - 1) / 16
    // rounded down: 16 gives 0, 17 gives 1, 400 gives 24 and 401 gives 25.
    for (const Case c : {Case{1, 0}, Case{16, 0}, Case{17, 1}, Case{400, 24}, Case{401, 25}}) {
        // All numbers are 0, so each record takes its position and no duplicates arise. The same
        // service is rebuilt each time, so every build has to overwrite the index stored by the
        // one before.
        UseCatalog(std::vector<int>(c.records, 0));
        EXPECT_EQ(PlayerPrefsManager::pageCount(), c.pageCount) << c.records << " records";
    }
}

// ---- building once ----

TEST_F(CatalogTest, EmptyResultIsNotRetriedUnlessForced) {
    // The service object builds its (empty) table when it is created.
    Service()->levelCatalog = engine::AssetRef<LevelCatalog>(MakeCatalog({0, 0, 0}), "");
    // Assigning a catalog does not rebuild anything by itself, and neither the count nor a look-up
    // triggers a new build after an empty one.
    EXPECT_EQ(service->LevelsCount(), 0);
    EXPECT_EQ(service->GetLevelData(1), nullptr);
    service->EnsureLevelDataInitialized(true);
    EXPECT_EQ(service->LevelsCount(), 3);
}

TEST_F(CatalogTest, SceneDataRecordsServeWhenTheCatalogYieldsNothing) {
    auto a = std::make_shared<LevelsData>();
    auto b = std::make_shared<LevelsData>();
    b->LevelNumber = 8;
    // Positions count the null: a stands at 1, the gap at 2 and b at 3, where b's own number 8
    // takes precedence over its position.
    Service()->levelsData = {a, nullptr, b};
    service->levelCatalog = engine::AssetRef<LevelCatalog>(MakeCatalog({kEmpty}), "");  // entries, none usable
    service->EnsureLevelDataInitialized(true);
    // The null slot is counted here, unlike an empty catalog slot, which yields no record at all.
    EXPECT_EQ(service->LevelsCount(), 3);
    EXPECT_EQ(a->LevelNumber, 1) << "a number of 0 takes the record's position";
    EXPECT_EQ(service->GetLevelData(8), b);
    EXPECT_EQ(service->GetLevelData(2), nullptr) << "the empty slot by position";

    UseCatalog({4, 5});
    EXPECT_EQ(Numbers(service->levelsData), (std::vector<int>{4, 5})) << "a usable catalog replaces the records";
}

// ---- data ----

TEST_F(CatalogTest, CatalogLoadsFromJsonWithInlineEmptyAndAssetEntries) {
    engine::LogCapture log;
    engine::AssetRef<LevelCatalog> catalog = engine::Resources::Load<LevelCatalog>("Data/LevelCatalog");
    ASSERT_TRUE(catalog);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Fatal, because the checks below index up to slot 3.
    ASSERT_EQ(catalog->levels.size(), 4u);
    EXPECT_EQ(catalog->levels[1], nullptr);
    ASSERT_TRUE(catalog->levels[3]);
    EXPECT_EQ(catalog->levels[3]->levelNumber, 7);
    EXPECT_EQ(catalog->levels[0]->widgetsPath, "Sprites/Widgets/Widget1");
    // Four slots give three records: the null at index 1 is dropped, and the entry after it is
    // numbered 3, not 2.
    EXPECT_EQ(Numbers(catalog->BuildRuntimeData()), (std::vector<int>{1, 3, 7}));
}

TEST_F(CatalogTest, ServiceObjectFromDataBuildsItsTableWhenCreated) {
    auto prefab = engine::Resources::Load<engine::GameObject>("Prefabs/Service");
    ASSERT_TRUE(prefab);
    auto* copy = engine::Instantiate(prefab.get())->GetComponent<ServiceManager>();
    ASSERT_NE(copy, nullptr);
    // Nothing here calls EnsureLevelDataInitialized, so the flag shows that instantiating the
    // prefab was enough to build the table.
    EXPECT_TRUE(copy->_isLevelDataInitialized);
    EXPECT_EQ(Numbers(copy->levelsData), (std::vector<int>{1, 3, 7}));
    // The look-up goes by number, and the path is independent of it: level 7 uses the prefab named
    // Level1.
    EXPECT_EQ(copy->GetLevelData(7)->LevelNamePath, "Prefabs/Level1");
}

TEST_F(CatalogTest, SceneDataRecordsReadInlineAndWriteBackInline) {
    auto prefab = engine::Resources::Load<engine::GameObject>("Prefabs/ServiceWithRecords");
    ASSERT_TRUE(prefab);
    auto* copy = engine::Instantiate(prefab.get())->GetComponent<ServiceManager>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Numbers(copy->levelsData), (std::vector<int>{4, kEmpty, 3}));

    const engine::Json written = engine::ObjectWriter::WritePrefab(*copy->gameObject());
    // Points into written, which must therefore outlive it; it stays null if no component has the
    // service's type, and the assertion after the loop catches that.
    const engine::Json* records = nullptr;
    for (const auto& c : written["components"])
        if (c.value("type", "") == "Velmora.Core.ServiceManager") records = &c["levelsData"];
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0]["LevelNumber"], 4);
    EXPECT_EQ((*records)[0]["LevelNamePath"], "Prefabs/Level1");
    // The gap is written as null instead of being skipped, so the records after it keep their
    // positions when the prefab is read again.
    EXPECT_TRUE((*records)[1].is_null());
}

// ---- cached resources ----

TEST_F(CatalogTest, ResolveLoadsOnceAndCaches) {
    LevelsData r;
    r.LevelNamePath = "Prefabs/Level1";
    r.HintsPath = "Sprites/hints/Hint1";
    r.WidgetsPath = "Sprites/Widgets/Widget1";
    engine::GameObject* level = r.ResolveLevelTemplate();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "Level1");
    EXPECT_EQ(r.ResolveLevelTemplate(), level);
    // The raw pointer returned is the object held by the record's own reference, which is what the
    // second call hands back.
    EXPECT_EQ(r.LevelTemplate.get(), level);
    engine::Sprite* hint = r.ResolveHintSprite();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(r.ResolveHintSprite(), hint);
    ASSERT_NE(r.ResolveWidgetSprite(), nullptr);
}

TEST_F(CatalogTest, BlankPathNeverLoadsAndAFailedLoadGivesNothing) {
    for (const char* blank : {"", "   "}) {
        LevelsData r;
        r.HintsPath = blank;
        // A failed load logs an error, as the missing prefab below shows, so an empty log is the
        // evidence that no load was tried.
        engine::LogCapture log;
        EXPECT_EQ(r.ResolveHintSprite(), nullptr);
        EXPECT_TRUE(log.lines().empty()) << "a blank path must not reach the loader";
    }
    LevelsData missing;
    missing.LevelNamePath = "Prefabs/Missing";
    engine::LogCapture log;
    EXPECT_EQ(missing.ResolveLevelTemplate(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The failure leaves the reference empty, so the record does not look as if it had been
    // resolved.
    EXPECT_FALSE(missing.LevelTemplate);
}

TEST_F(CatalogTest, ReleaseKeepsOnlyTheWidgetPictures) {
    auto record = std::make_shared<LevelsData>();
    record->LevelNumber = 1;
    record->LevelNamePath = "Prefabs/Level1";
    record->HintsPath = "Sprites/hints/Hint1";
    record->WidgetsPath = "Sprites/Widgets/Widget1";
    // The null beside the record makes both the forced build and the release step over an empty
    // slot.
    Service()->levelsData = {record, nullptr};
    service->EnsureLevelDataInitialized(true);
    // All three resources are loaded first; otherwise the empty references after the release would
    // prove nothing.
    ASSERT_NE(record->ResolveLevelTemplate(), nullptr);
    ASSERT_NE(record->ResolveHintSprite(), nullptr);
    engine::Sprite* widget = record->ResolveWidgetSprite();
    ASSERT_NE(widget, nullptr);

    service->ReleaseCachedLevelAssets();
    EXPECT_FALSE(record->LevelTemplate);
    EXPECT_FALSE(record->HintSprite);
    EXPECT_EQ(record->WidgetSprite.get(), widget);
    EXPECT_NE(record->ResolveLevelTemplate(), nullptr) << "loaded afresh on the next use";
}

}  // namespace

namespace {

// What is made ahead of a level's entry: every sprite its data names, at any depth, in single
// fields and lists, and nothing else; a file that cannot be read or parsed gives nothing.
TEST(LevelArtPrefetchTest, CollectsTheSpritesALevelObjectNames) {
    testutil::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Prefabs");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it. The empty string in the list, the hintsPath and the count must not
    // appear in the result.
    std::ofstream(dir.path() / "Prefabs/Level1.json") << R"({"name": "Level1",
        "components": [{"type": "SpriteRenderer", "sprite": "emoji:🐿️@160"}],
        "children": [{"name": "Bowl", "components": [
            {"type": "Squirrels", "squirrelSprites": ["Sprites/Squirrel/Squirrel0", "", "Sprites/Squirrel/Squirrel1"],
             "ScratchSurfaceSprite": "shape:rect;size=10x10", "hintsPath": "Sprites/hints/Hint1", "count": 3}]}]})";
    std::ofstream(dir.path() / "Prefabs/Broken.json") << R"({"name": "Level1", "components": [)";
    engine::Resources::SetRoot(dir.path());
    // The comparison includes order: the ids stand as the file names them, the parent's before the
    // child's.
    const std::vector<std::string> expected = {"emoji:🐿️@160", "Sprites/Squirrel/Squirrel0", "Sprites/Squirrel/Squirrel1",
                                               "shape:rect;size=10x10"};
    EXPECT_EQ(Velmora::Core::LevelSpriteIds("Prefabs/Level1"), expected);
    EXPECT_TRUE(Velmora::Core::LevelSpriteIds("Prefabs/Broken").empty());
    EXPECT_TRUE(Velmora::Core::LevelSpriteIds("Prefabs/Missing").empty());
    // The root is shared by the whole process and the folder is deleted with dir, so it must not
    // be left pointing there for later tests.
    engine::Resources::SetRoot({});
}

// The gameplay scene's own art: what the scene names, and what the prefabs it refers to hold,
// each file read once even when two refer to each other; a referred asset that is missing adds
// nothing. A prefab the scene names itself is followed; what a data record names (a reward level,
// its card and hint pictures) is loaded on use, so its art is not.
TEST(LevelArtPrefetchTest, FollowsTheAssetsASceneRefersTo) {
    testutil::TempDir dir;
    // Parent folders are created too, so "Prefabs/Rewarded" also provides the Prefabs folder that
    // Bubble.json needs.
    for (const char* folder : {"Scenes", "Data", "Prefabs/Rewarded"}) std::filesystem::create_directories(dir.path() / folder);
    std::ofstream(dir.path() / "Scenes/Play.json") << R"({"objects": [{"components": [
        {"type": "Image", "sprite": "emoji:💡@160"},
        {"type": "Text", "text": "Play", "fontSize": 40, "fontStyle": "Bold"}, {"type": "Text", "text": ""},
        {"type": "RewardedLevelManager", "rewardedLevelData": "Data/Rewards", "spare": "Data/Missing"},
        {"type": "Spawner", "prefab": "Prefabs/Bubble"}]}]})";
    std::ofstream(dir.path() / "Prefabs/Bubble.json") << R"({"name": "Bubble", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Bubble"}, {"type": "Pool", "table": "Data/Rewards"},
        {"type": "Text", "text": "pop"}]})";
    // Reached from both the scene and the Bubble prefab. It and Wash.json name each other, yet the
    // card, the hint and Wash's own sprites are all absent from the expected list.
    std::ofstream(dir.path() / "Data/Rewards.json") << R"({"rewardedLevels": [{"name": "Wash",
        "cardImg": "Sprites/Rewarded/WashCard", "rewardLvlTemplate": "Prefabs/Rewarded/Wash", "hint": "Sprites/Rewarded/WashHint"}]})";
    std::ofstream(dir.path() / "Prefabs/Rewarded/Wash.json") << R"({"name": "Wash", "components": [
        {"type": "SpriteRenderer", "sprite": "shape:rect;size=10x10"},
        {"type": "Washer", "dirtSprite": "Sprites/Wash/Dirt", "back": "Data/Rewards"}]})";
    engine::Resources::SetRoot(dir.path());
    // Sorted by byte value, so the capital S comes before the e, although the scene names the
    // emoji first.
    const std::vector<std::string> expected = {"Sprites/Bubble", "emoji:💡@160"};
    EXPECT_EQ(Velmora::Core::SceneSpriteIds("Scenes/Play"), expected);
    // Texts count when a canvas scale is given, each as a text of that size draws it there.
    std::vector<std::string> withTexts = expected;
    withTexts.push_back(engine::Text::ArtId("Play", 40, engine::UiFontStyle::Bold, 1.5f));
    // This text comes from the Bubble prefab and gives neither size nor style, so the size is
    // taken from a default Text object instead of being repeated as a number. The scene's empty
    // text adds no id.
    withTexts.push_back(engine::Text::ArtId("pop", engine::Text().fontSize, engine::UiFontStyle::Normal, 1.5f));
    // Texts and sprites come back as one sorted list, so the expected ids are sorted together
    // after the texts are appended.
    std::sort(withTexts.begin(), withTexts.end());
    EXPECT_EQ(Velmora::Core::SceneSpriteIds("Scenes/Play", 1.5f), withTexts);
    EXPECT_TRUE(Velmora::Core::SceneSpriteIds("Scenes/Missing").empty());
    engine::Resources::SetRoot({});
}

}  // namespace
